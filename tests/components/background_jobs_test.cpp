/*
 * Checks that a job which throws reports its message through the failed callback on the thread
 * that started it, and that a job cancelled while running calls neither its result nor its failure
 * callback.
 */
#include "components/worker/background_jobs.h"

#include <QCoreApplication>
#include <QThread>

#include <stdexcept>

TEST(BackgroundJobs, AnErrorComesBackOnTheOwnersThreadAndACancelledJobSaysNothing) {
    BackgroundJobs jobs;
    QObject receiver;
    QString error;
    bool cancelledSpoke = false;
    JobCallbacks<int> failing;
    // The text is kept only when the callback runs on the test's own thread, so a failure
    // delivered on the worker thread leaves error empty and the wait below times out.
    failing.failed = [&, owner = QThread::currentThread()](const QString& text) {
        if (QThread::currentThread() == owner) error = text;
    };
    jobs.run<int>(
        &receiver, [](JobControl&) -> int { throw std::runtime_error("disk gone"); }, failing);
    const JobCallbacks<int> endless{
        [&](int) { cancelledSpoke = true; }, [&](const QString&) { cancelledSpoke = true; }, {}};
    Job job = jobs.run<int>(
        &receiver,
        [](JobControl& control) {
            while (!control.isCanceled()) QThread::msleep(1);
            return 7;
        },
        endless);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !error.isEmpty(); }));
    EXPECT_EQ(error, "disk gone");
    job.cancel();
    job.waitForFinished();
    // Delivers any callback the cancelled job posted to the receiver before cancelledSpoke is
    // checked.
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(cancelledSpoke);
}
