/*
 * Runs each suggestions build on a fresh low-priority QThread parented to the loader and reports
 * the result back through loaded or failed. Each call raises generation_, and each thread's
 * finished handler compares the generation it captured, so only the newest build clears running_
 * and emits.
 */
#include "ui/SuggestionsLoader.h"

#include <utility>

namespace sorvanta {

namespace {

struct BuildResult {
    std::shared_ptr<LoadedSuggestions> suggestions;
    std::exception_ptr failure;
};

}  // namespace

SuggestionsLoader::~SuggestionsLoader()
{
    // Threads stay children until their deleteLater runs, so waiting here keeps the loader's
    // destruction from deleting a thread that is still running a build.
    for (QThread* thread : findChildren<QThread*>())
        thread->wait();
}

void SuggestionsLoader::load(Build build)
{
    // Taken before the thread starts, so a later load() that raises generation_ again makes this
    // build's finished handler drop its result.
    const quint64 generation = ++generation_;
    auto result = std::make_shared<BuildResult>();
    // The build and the shared result are captured by value, so the thread owns everything it
    // writes to.
    QThread* thread = QThread::create([build = std::move(build), result] {
        // Anything escaping a thread's function ends the program.
        try {
            result->suggestions = build();
        } catch (...) {
            result->failure = std::current_exception();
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
