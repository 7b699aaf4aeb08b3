#pragma once

#include "platform/PlatformExport.h"

#include <QObject>

class QSocketNotifier;

namespace sorvanta {

// Turns SIGTERM, SIGINT and SIGHUP (a logout, `kill`, Ctrl+C, a closed
// terminal) into a request, in the event loop, to end the program as Exit
// does. One instance at a time; the signals' default actions return with it.
class SORVANTA_PLATFORM_EXPORT EndSignals : public QObject {
    Q_OBJECT
public:
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;

signals:
    void endRequested();

private:
    void drain();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace sorvanta
