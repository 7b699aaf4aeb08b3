#pragma once

#include "core/KeywordSuggestions.h"
#include "core/ListOrder.h"
#include "core/StatisticsMonth.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

#include <memory>

namespace sorvanta {

// The suggestions with the order they rank by, which they point into.
struct LoadedSuggestions {
    explicit LoadedSuggestions(const QList<MonthStatistics>& months) : suggestions(months, order) {}

    ListOrder order;
    KeywordSuggestions suggestions;
};

// Builds the keyword suggestions from the months' statistics files on a thread
// of their own: years of history take seconds, and typing must not wait.
class SuggestionsLoader : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SuggestionsLoader() override;  // waits for a build under way

    // Starts a build; one under way is superseded and its result dropped.
    void load(const QString& dataDir, const QList<StatisticsMonth>& months);
    bool isLoading() const { return running_ != nullptr; }

signals:
    void loaded(std::shared_ptr<sorvanta::LoadedSuggestions> suggestions);
    void failed(const QString& message);

private:
    QThread* running_ = nullptr;  // the newest build, until it ends
    quint64 generation_ = 0;
};

}  // namespace sorvanta
