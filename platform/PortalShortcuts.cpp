/*
 * Runs the portal's global-shortcut handshake over D-Bus as a chain of answers. bind closes any
 * old session and calls CreateSession. Each answer arrives as a Response signal, which onResponse
 * matches by path against createRequest_ or bindRequest_. A created session leads to
 * BindShortcuts, whose answer becomes one state per wanted shortcut. Activated presses count only
 * for the current session_.
 */
#include "platform/PortalShortcuts.h"

#include "platform/X11KeySymbols.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusVariant>

#include <algorithm>

namespace sorvanta {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
constexpr int kProbeTimeoutMs = 2000;

// One entry of the portal's a(sa{sv}) shortcut lists.
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

// Writes one entry as an (sa{sv}) structure, the form BindShortcuts takes for each shortcut.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

// Reads one entry back the same way from the shortcut list in the bind Response.
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

// Handles usually come as object paths; anything else is read as text, so a missing value gives an
// empty string.
QString pathText(const QVariant& value)
{
    return value.canConvert<QDBusObjectPath>() ? value.value<QDBusObjectPath>().path() : value.toString();
}

}  // namespace

}  // namespace sorvanta

Q_DECLARE_METATYPE(sorvanta::PortalShortcut)

namespace sorvanta {

PortalShortcuts::PortalShortcuts(const QDBusConnection& bus, QObject* parent) : GlobalShortcuts(parent), bus_(bus)
{
    // Registered before any call marshals or demarshals the shortcut list.
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    // The portal's answers come as signals on request objects; any path, told apart by it.
    bus_.connect(kService, {}, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"), this,
                 SLOT(onResponse(uint, QVariantMap, QDBusMessage)));
    // Activations come on the portal's fixed path and are filtered by session in onActivated.
    bus_.connect(kService, kPath, kInterface, QStringLiteral("Activated"), this,
                 SLOT(onActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
}

PortalShortcuts::~PortalShortcuts()
{
    closeSession();
}

bool PortalShortcuts::availableOn(const QDBusConnection& bus)
{
    // A registered portal may still lack this interface; the property read then gets an error
    // reply, not ReplyMessage.
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(kService))
        return false;
    QDBusMessage probe = QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                       QStringLiteral("Get"));
    probe << kInterface << QStringLiteral("version");
    return bus.call(probe, QDBus::Block, kProbeTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

void PortalShortcuts::bind(const QList<GlobalShortcut>& shortcuts)
{
    // A session binds once, so new keys take a new session.
    closeSession();
    // Kept for both answers: its entries make the bind request, and every id later gets a state.
    wanted_ = shortcuts;
    const QString token = nextToken();
    // Set before the call so that a Response for this path is recognised; one token names both the
    // request and the session.
    createRequest_ = requestPath(token);
    call(QStringLiteral("CreateSession"),
         {QVariantMap{{QStringLiteral("handle_token"), token}, {QStringLiteral("session_handle_token"), token}}},
         token);
}

QString PortalShortcuts::nextToken()
{
    // Counts up per object, so the first token is sorvanta1 and no two requests of one object
    // share a path.
    return QStringLiteral("sorvanta%1").arg(++tokens_);
}

QString PortalShortcuts::requestPath(const QString& token) const
{
    // The portal names the request after the caller's unique name and the token.
    QString sender = bus_.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    // For unique name :1.42 and token sorvanta3 this gives
    // /org/freedesktop/portal/desktop/request/1_42/sorvanta3.
    return kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

void PortalShortcuts::call(const QString& method, const QVariantList& arguments, const QString& token)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    message.setArguments(arguments);
    // Blocks until the reply arrives; the reply carries only the request handle, and the result
    // comes later as Response.
    const QDBusMessage reply = bus_.call(message);
    const QString expected = requestPath(token);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        reportAll(ShortcutState::Unavailable);
        return;
    }
    // Older portals choose the request path themselves; follow theirs.
    const QString actual = pathText(reply.arguments().value(0));
    if (!actual.isEmpty() && actual != expected) {
        // An unchanged createRequest_ means this call was CreateSession; otherwise it was
        // BindShortcuts.
        if (createRequest_ == expected)
            createRequest_ = actual;
        else
            bindRequest_ = actual;
    }
}

void PortalShortcuts::onResponse(uint response, const QVariantMap& results, const QDBusMessage& message)
{
    // Each path is cleared once it is answered, so a repeated or stray Response is ignored.
    if (message.path() == createRequest_) {
        createRequest_.clear();
        sessionCreated(response, results);
    } else if (message.path() == bindRequest_) {
        bindRequest_.clear();
        shortcutsBound(response, results);
    }
}

void PortalShortcuts::sessionCreated(uint response, const QVariantMap& results)
{
    session_ = pathText(results.value(QStringLiteral("session_handle")));
    if (response != 0 || session_.isEmpty()) {
        reportAll(ShortcutState::Unavailable);
        return;
    }
    QList<PortalShortcut> list;
    for (const GlobalShortcut& shortcut : std::as_const(wanted_)) {
        // Shortcuts without keys are not offered to the portal; they are reported Off instead.
        if (shortcut.keys.isEmpty())
            continue;
        QVariantMap properties{{QStringLiteral("description"), shortcut.description}};
        // Only the first key becomes the preferred trigger, and an empty trigger text is left out.
        const QString trigger = portalTriggerFor(shortcut.keys[0]);
        if (!trigger.isEmpty())
            properties.insert(QStringLiteral("preferred_trigger"), trigger);
        list << PortalShortcut{shortcut.id, properties};
    }
    const QString token = nextToken();
    bindRequest_ = requestPath(token);
    // The arguments are the session handle, the shortcut list, an empty parent-window identifier,
    // and options holding the token.
    call(QStringLiteral("BindShortcuts"),
         {QVariant::fromValue(QDBusObjectPath(session_)), QVariant::fromValue(list), QString(),
          QVariantMap{{QStringLiteral("handle_token"), token}}},
         token);
}

void PortalShortcuts::shortcutsBound(uint response, const QVariantMap& results)
{
    QList<PortalShortcut> bound;
    // A refused bind leaves bound empty, so every shortcut with keys ends up Taken.
    if (response == 0)
        qvariant_cast<QDBusArgument>(results.value(QStringLiteral("shortcuts"))) >> bound;
    ShortcutStates states;
    for (const GlobalShortcut& shortcut : std::as_const(wanted_)) {
        const bool granted = std::any_of(bound.cbegin(), bound.cend(),
                                         [&](const PortalShortcut& entry) { return entry.id == shortcut.id; });
        // Say A and C have keys, B has none, and the portal returns only A: then A is Bound, B is
        // Off and C is Taken.
        states.insert(shortcut.id, shortcut.keys.isEmpty() ? ShortcutState::Off
                                   : granted               ? ShortcutState::Bound
                                                           : ShortcutState::Taken);
    }
    emit statesChanged(states);
}

void PortalShortcuts::onActivated(const QDBusObjectPath& session, const QString& id, qulonglong, const QVariantMap&)
{
    // Presses from an earlier session are dropped; the timestamp and options are unused.
    if (session.path() == session_)
        emit activated(id);
}

void PortalShortcuts::closeSession()
{
    if (session_.isEmpty())
        return;
    // Not waited for; clearing session_ at once stops that session's presses from counting.
    bus_.call(QDBusMessage::createMethodCall(kService, session_, QStringLiteral("org.freedesktop.portal.Session"),
                                             QStringLiteral("Close")),
              QDBus::NoBlock);
    session_.clear();
}

void PortalShortcuts::reportAll(ShortcutState state)
{
    ShortcutStates states;
    for (const GlobalShortcut& shortcut : std::as_const(wanted_))
        states.insert(shortcut.id, shortcut.keys.isEmpty() ? ShortcutState::Off : state);
    emit statesChanged(states);
}

}  // namespace sorvanta
