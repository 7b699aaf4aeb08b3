// A stand-in for the desktop's GlobalShortcuts portal on a private session bus.
// It grants every shortcut but those whose preferred trigger is given on the
// command line, and answers a test's Bound() and Press(id) on /control.

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QTimer>

namespace {

// The portal object's path, also the prefix for the session and request paths handed out below.
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

// Matches the portal's (s a{sv}) shortcut entry: an id and a property map; the operators below
// stream it as a D-Bus structure in that order.
struct Shortcut {
    QString id;
    QVariantMap properties;
};

QDBusArgument& operator<<(QDBusArgument& argument, const Shortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Shortcut& shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

}  // namespace

Q_DECLARE_METATYPE(Shortcut)

namespace {

class Portal : public QDBusVirtualObject {
public:
    // Holds the preferred triggers to refuse, taken from the command line.
    explicit Portal(QStringList refused) : refused_(std::move(refused)) {}

    QString introspect(const QString&) const override { return {}; }

    // Dispatches on the member name only, whatever the interface or path; unknown members return
    // false so the bus treats them as unhandled.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QString member = message.member();
        const QVariantList args = message.arguments();
        if (member == QLatin1String("Get")) {
            // Any property Get gets the unsigned value 1 in a variant, whichever property was
            // asked for.
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(1u))));
        } else if (member == QLatin1String("CreateSession")) {
            const QVariantMap options = qdbus_cast<QVariantMap>(args.value(0));
            // Built from the caller's name and token: sender ":1.42" with token "t" gives
            // /org/freedesktop/portal/desktop/session/1_42/t. Only the latest session is kept, and
            // Press signals on it.
            session_ = kPath + QStringLiteral("/session/") + senderPart(message) + QLatin1Char('/') +
                       options.value(QStringLiteral("session_handle_token")).toString();
            respond(message, connection, options, {{QStringLiteral("session_handle"), session_}});
        } else if (member == QLatin1String("BindShortcuts")) {
            QList<Shortcut> asked;
            // The requested shortcuts are the second argument, and the options holding
            // handle_token are the fourth.
            qvariant_cast<QDBusArgument>(args.value(1)) >> asked;
            QList<Shortcut> granted;
            // Cleared on each bind, so Bound reports only the most recent call.
            bound_.clear();
            for (const Shortcut& shortcut : asked) {
                const QString trigger = shortcut.properties.value(QStringLiteral("preferred_trigger")).toString();
                // A refused shortcut is left out of both the reply and the Bound record.
                if (refused_.contains(trigger))
                    continue;
                granted << shortcut;
                // Recorded as "id=trigger"; Bound joins the entries with ';'.
                bound_ << shortcut.id + QLatin1Char('=') + trigger;
            }
            respond(message, connection, qdbus_cast<QVariantMap>(args.value(3)),
                    {{QStringLiteral("shortcuts"), QVariant::fromValue(granted)}});
        } else if (member == QLatin1String("Close")) {
            // Keeps the path that Close was called on, so Closed can report which sessions were
            // closed.
            closed_ << message.path();
            connection.send(message.createReply());
        } else if (member == QLatin1String("Bound")) {
            connection.send(message.createReply(bound_.join(QLatin1Char(';'))));
        } else if (member == QLatin1String("Closed")) {
            connection.send(message.createReply(closed_.join(QLatin1Char(';'))));
        } else if (member == QLatin1String("Press")) {
            // Activated goes out on the portal path for the current session with the pressed id,
            // timestamp 0 and no options; the reply to Press follows it.
            QDBusMessage activated = QDBusMessage::createSignal(kPath, kShortcutsInterface, QStringLiteral("Activated"));
            activated << QVariant::fromValue(QDBusObjectPath(session_)) << args.value(0).toString()
                      << qulonglong(0) << QVariantMap();
            connection.send(activated);
            connection.send(message.createReply());
        } else {
            return false;
        }
        return true;
    }

private:
    static QString senderPart(const QDBusMessage& message)
    {
        // Drops the leading ':' of the unique name and turns dots into underscores, so ":1.42"
        // becomes "1_42".
        QString sender = message.service().mid(1);
        return sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    }

    // Replies with the request's path, then answers on it as the portal does.
    void respond(const QDBusMessage& message, const QDBusConnection& connection, const QVariantMap& options,
                 const QVariantMap& results)
    {
        // The request path follows the same pattern as the session path, with handle_token as its
        // last part.
        const QString request = kPath + QStringLiteral("/request/") + senderPart(message) + QLatin1Char('/') +
                                options.value(QStringLiteral("handle_token")).toString();
        // The reply carrying the request path goes out before the Response signal on that path.
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QDBusMessage response =
            QDBusMessage::createSignal(request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        // 0 is the portal's success code; results hold the session handle or the granted
        // shortcuts.
        response << 0u << results;
        connection.send(response);
    }

    QStringList refused_;
    QString session_;
    QStringList bound_;
    QStringList closed_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Both types are registered before any message arrives, since the BindShortcuts reply carries
    // a QList<Shortcut>.
    qDBusRegisterMetaType<Shortcut>();
    qDBusRegisterMetaType<QList<Shortcut>>();
    // Every argument after the program name is a trigger to refuse.
    Portal portal(app.arguments().mid(1));
    QDBusConnection bus = QDBusConnection::sessionBus();
    // SubPath on "/" routes every path, including /control and the portal path, to handleMessage;
    // if either registration fails the process exits with 1.
    if (!bus.registerVirtualObject(QStringLiteral("/"), &portal, QDBusConnection::SubPath) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")))
        return 1;
    return app.exec();
}
