#pragma once

#include "core/KeywordSuggestions.h"
#include "core/ListOrder.h"
#include "core/StatisticsMonth.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

#include <exception>
#include <functional>
#include <memory>

namespace sorvanta {

// The suggestions with the order they rank by, which they point into.
struct LoadedSuggestions {
    explicit LoadedSuggestions(const QList<MonthStatistics>& months) : suggestions(months, order) {}

    ListOrder order;
    KeywordSuggestions suggestions;
};

// Builds the keyword suggestions on a thread of their own: years of history take seconds, and typing must not wait.
class SuggestionsLoader : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SuggestionsLoader() override;  // waits for a build under way

    using Build = std::function<std::shared_ptr<LoadedSuggestions>()>;

    // Runs `build` on a thread of its own; a build under way is superseded and
    // its result dropped.
    void load(Build build);
    bool isLoading() const { return running_ != nullptr; }

signals:
    void loaded(std::shared_ptr<sorvanta::LoadedSuggestions> suggestions);
    // Whatever the build threw, to be rethrown where it can be shown.
    void failed(std::exception_ptr error);

private:
    QThread* running_ = nullptr;  // the newest build, until it ends
    quint64 generation_ = 0;
};

}  // namespace sorvanta
