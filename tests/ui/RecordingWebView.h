#pragma once

#include "core/AppError.h"
#include "platform/WebView.h"

#include <QHash>
#include <QStringList>

#include <utility>

// Stands in for the browser: records what the window asks of it and can fail
// the next request as a broken browser would.
class RecordingWebView : public sorvanta::WebView {
public:
    QStringList requests;  // "navigate <address>", "post <address> <body>", "back", "forward", "refresh", "stop"
    bool failNext = false;
    bool loading = false;
    bool overlayOpen = false;  // a find bar or full screen that Esc closes first
    QString engineName;
    QList<bool> privacy;  // every setPrivate, in order
    QList<sorvanta::PageSearchEngine> engines;  // what the page "declares"
    QHash<QUrl, QByteArray> descriptions;      // what fetching each address gives; others fail

    RecordingWebView() { setFocusPolicy(Qt::StrongFocus); }

    QStringList navigations() const
    {
        QStringList addresses;
        for (const QString& request : requests)
            if (request.startsWith(QLatin1String("navigate ")))
                addresses << request.mid(9);
        return addresses;
    }

    void Navigate(const QString& address) override { record(QStringLiteral("navigate ") + address); }
    void NavigatePost(const QString& address, const QByteArray& formBody) override
    {
        record(QStringLiteral("post %1 %2").arg(address, QString::fromLatin1(formBody)));
    }
    void GoBack() override { record(QStringLiteral("back")); }
    void GoForward() override { record(QStringLiteral("forward")); }
    void Refresh() override { record(QStringLiteral("refresh")); }
    void Stop() override { record(QStringLiteral("stop")); }
    void setPrivate(bool on) override { privacy << on; }
    void setSearchEngineName(const QString& caption) override { engineName = caption; }
    bool dismissOverlay() override { return std::exchange(overlayOpen, false); }
    bool isLoading() const override { return loading; }
    QList<sorvanta::PageSearchEngine> pageSearchEngines() const override { return engines; }
    void fetchDescription(const QUrl& address, DescriptionHandler done) override
    {
        if (descriptions.contains(address))
            done(descriptions.value(address), QString());
        else
            done({}, QStringLiteral("404 Not Found"));
    }

private:
    void record(const QString& request)
    {
        if (failNext) {
            failNext = false;
            throw sorvanta::AppError(QStringLiteral("The browser refused: ") + request);
        }
        requests << request;
    }
};
