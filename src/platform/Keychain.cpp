// Protected storage in the system's keychain. A keychain can be slow, or wait for the user to unlock it, so its jobs
// run on a thread of their own and the app waits for them only briefly.

#include "platform/ApplicationDescriptor.h"
#include "platform/ProtectedStorage.h"

#include <QThread>
#include <qt6keychain/keychain.h>

#include <chrono>
#include <future>

namespace fennick::platform {

namespace {

constexpr std::chrono::milliseconds PATIENCE{1500};

class Keychain final : public ProtectedStorage {
public:
    Keychain() {
        worker_->moveToThread(thread_.get());
        QObject::connect(thread_.get(), &QThread::finished, worker_, &QObject::deleteLater);
        thread_->start();
    }

    ~Keychain() override {
        if (lastSave_.valid())
            lastSave_.wait_for(PATIENCE); // jobs run in order, so this covers them all
        thread_->quit();
        if (!thread_->wait(QDeadlineTimer(PATIENCE)))
            std::ignore = thread_.release(); // stuck in the keychain; destroying a running thread would abort
    }

private:
    /// What a job found, or none when it failed.
    using Outcome = std::optional<QString>;

    QString load(const QString& key) override {
        std::future<Outcome> secret = start<QKeychain::ReadPasswordJob>(key);
        return secret.wait_for(PATIENCE) == std::future_status::ready ? secret.get().value_or(QString()) : QString();
    }

    bool save(const QString& key, const QString& secret) override {
        std::future<Outcome> saving = secret.isEmpty() ? start<QKeychain::DeletePasswordJob>(key)
                                                       : start<QKeychain::WritePasswordJob>(key, secret);
        if (saving.wait_for(PATIENCE) == std::future_status::ready)
            return saving.get().has_value();
        lastSave_ = std::move(saving); // it may still end well, but too late to be relied on in this run
        return false;
    }

    /// The future is ready when the job has ended, well or not.
    template <class Job>
    std::future<Outcome> start(const QString& key, const QString& secret = {}) {
        const auto result = std::make_shared<std::promise<Outcome>>();
        std::future<Outcome> future = result->get_future();
        QMetaObject::invokeMethod(worker_, [key, secret, result] {
            auto* job = new Job(ApplicationDescriptor::NAME); // deletes itself
            job->setInsecureFallback(false);
            job->setKey(key);
            if constexpr (std::is_same_v<Job, QKeychain::WritePasswordJob>)
                job->setTextData(secret);
            QObject::connect(
                job, &Job::finished, job, [job, result] { result->set_value(outcomeOf(job)); },
                Qt::SingleShotConnection);
            job->start();
        });
        return future;
    }

    static Outcome outcomeOf(const QKeychain::Job* job) {
        const bool deleting = qobject_cast<const QKeychain::DeletePasswordJob*>(job) != nullptr;
        if (job->error() != QKeychain::NoError && !(deleting && job->error() == QKeychain::EntryNotFound))
            return std::nullopt;
        const auto* reading = qobject_cast<const QKeychain::ReadPasswordJob*>(job);
        return reading ? reading->textData() : QString();
    }

    std::unique_ptr<QThread> thread_ = std::make_unique<QThread>();
    QObject* worker_ = new QObject; // lives on the thread and ends with it
    std::future<Outcome> lastSave_;
};

} // namespace

std::unique_ptr<ProtectedStorage> ProtectedStorage::makeDefault() {
    return std::make_unique<Keychain>();
}

} // namespace fennick::platform
