/*
 * Writes the pages and a generated project file into one folder, runs the help compiler there, and
 * accepts the result only if status, output and the compiled file all agree.
 */
#include "help_file_builder.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace kromvi {

QString BuildHelpFile(const QString& folder, const QMap<QString, QByteArray>& pages,
                      const QString& defaultTopic, QString* error) {
    QDir dir(folder);
    QByteArray project =
        "[OPTIONS]\r\nCompiled file=test.chm\r\nDefault topic=" + defaultTopic.toUtf8() +
        "\r\nTitle=Test Help\r\n\r\n[FILES]\r\n";
    // Each key serves as both the path on disk and the line under [FILES], relative to `folder`,
    // where the compiler runs.
    for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
        QFile file(dir.filePath(it.key()));
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size()) {
            *error = QStringLiteral("cannot write ") + file.fileName();
            return {};
        }
        project += it.key().toUtf8() + "\r\n";
    }
    QFile hhp(dir.filePath(QStringLiteral("test.hhp")));
    if (!hhp.open(QIODevice::WriteOnly) || hhp.write(project) != project.size()) {
        *error = QStringLiteral("cannot write the project file");
        return {};
    }
    // Flushes the buffered project text to disk: `hhp` is still in scope when the compiler starts,
    // while each page file was closed by its destructor.
    hhp.close();

    QProcess compiler;
    compiler.setWorkingDirectory(folder);
    // Puts error output into what readAll() returns below, for the "Error:" search and the
    // caller's message.
    compiler.setProcessChannelMode(QProcess::MergedChannels);
    compiler.start(QStringLiteral(KROMVI_CHMCMD), {QStringLiteral("test.hhp")});
    // Also false when the compiler could not be started.
    if (!compiler.waitForFinished(60000)) {
        *error = QStringLiteral("the help compiler did not finish");
        return {};
    }
    const QString output = QString::fromLocal8Bit(compiler.readAll());
    // The compiler ends with status 0 even when it reports errors.
    if (compiler.exitCode() != 0 || output.contains(QLatin1String("Error:")) ||
        !dir.exists(QStringLiteral("test.chm"))) {
        *error = output;
        return {};
    }
    return dir.filePath(QStringLiteral("test.chm"));
}

} // namespace kromvi
