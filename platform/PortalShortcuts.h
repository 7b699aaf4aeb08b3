#pragma once

#include "platform/GlobalShortcuts.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QVariantMap>

namespace sorvanta {

// Global shortcuts through the desktop's org.freedesktop.portal.GlobalShortcuts:
// each bind opens a new session, asks for the keys and hears their presses.
class PortalShortcuts : public GlobalShortcuts {
    Q_OBJECT
public:
    explicit PortalShortcuts(const QDBusConnection& bus, QObject* parent = nullptr);
    ~PortalShortcuts() override;

    // Whether the bus has a portal that offers the shortcuts interface.
    static bool availableOn(const QDBusConnection& bus);

    void bind(const QList<GlobalShortcut>& shortcuts) override;

private slots:
    // Called by QtDBus for the portal's signals, hence slots.
    void onResponse(uint response, const QVariantMap& results, const QDBusMessage& message);
    void onActivated(const QDBusObjectPath& session, const QString& id, qulonglong timestamp,
                     const QVariantMap& options);

private:
    QString nextToken();
    QString requestPath(const QString& token) const;
    void call(const QString& method, const QVariantList& arguments, const QString& token);
    void sessionCreated(uint response, const QVariantMap& results);
    void shortcutsBound(uint response, const QVariantMap& results);
    void closeSession();
    void reportAll(ShortcutState state);

    QDBusConnection bus_;
    QList<GlobalShortcut> wanted_;
    QString session_;
    QString createRequest_;
    QString bindRequest_;
    int tokens_ = 0;
};

}  // namespace sorvanta
