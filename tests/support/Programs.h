#pragma once

// Runs the programs that are built beside the tests. Nothing here has a time limit, which a busy machine would exceed:
// ctest ends a test that hangs.

#include <QCoreApplication>
#include <QProcess>

namespace fennick::test {

struct Outcome {
    /// -1 if the program has crashed or never started.
    int exitCode;
    std::string output;
    std::string errors;
};

inline QString programPath(const QString& name) {
    return QCoreApplication::applicationDirPath() + u'/' + name;
}

/// The folder in which a program keeps its files when $XDG_DATA_HOME is this one.
inline QString storageIn(const QString& dataHome) {
    return dataHome + "/fennick";
}

inline void startAutoplay(QProcess& process, const QString& dataHome, const QStringList& arguments) {
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", dataHome);
    process.setProcessEnvironment(environment);
    process.start(programPath("fennick-autoplay"), arguments);
}

inline Outcome awaitOutcome(QProcess& process) {
    process.waitForFinished(-1);
    const bool exited = process.error() != QProcess::FailedToStart && process.exitStatus() == QProcess::NormalExit;
    return {exited ? process.exitCode() : -1, process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

} // namespace fennick::test
