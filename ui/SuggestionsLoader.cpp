#include "ui/SuggestionsLoader.h"

#include "core/AppError.h"
#include "core/MonthStatistics.h"

namespace sorvanta {

namespace {

struct BuildResult {
    std::shared_ptr<LoadedSuggestions> suggestions;
    QString failure;
};

}  // namespace

SuggestionsLoader::~SuggestionsLoader()
{
    for (QThread* thread : findChildren<QThread*>())
        thread->wait();
}

void SuggestionsLoader::load(const QString& dataDir, const QList<StatisticsMonth>& months)
{
    const quint64 generation = ++generation_;
    auto result = std::make_shared<BuildResult>();
    QThread* thread = QThread::create([dataDir, months, result] {
        try {
            result->suggestions = std::make_shared<LoadedSuggestions>(readAllMonthStatistics(dataDir, months));
        } catch (const AppError& error) {
            result->failure = error.message();
        }
    });
    thread->setParent(this);
    connect(thread, &QThread::finished, this, [this, thread, generation, result] {
        thread->deleteLater();
        if (generation != generation_)
            return;  // a newer build is under way
        running_ = nullptr;
        if (result->suggestions)
            emit loaded(result->suggestions);
        else
            emit failed(result->failure);
    });
    running_ = thread;
    thread->start(QThread::LowPriority);
}

}  // namespace sorvanta
