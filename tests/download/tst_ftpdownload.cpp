// The download library and tarvolink-cli download against pyftpdlib on loopback: the link file,
// curl's listing, and every way a transfer can fail without leaving a file or touching the one
// already there.
#include "ftplink.h"
#include "ftpnames.h"
#include "ftpoperations.h"
#include "ftppeer.h"
#include "smalldisk.h"

#include <QLoggingCategory>
#include <QtTest>

namespace {
QString g_log;
void captureLog(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_log += text;
}
FtpEntry entryOf(const QString &name, qint64 size)
{
    FtpEntry entry;
    entry.name = name;
    entry.size = size;
    return entry;
}
FtpLink linkOf(const FtpPeer &peer, const QString &userInfo, const QString &scheme = "ftp")
{
    FtpLink link;
    FtpLink::parse(peer.linkText(userInfo, scheme), &link);
    return link;
}
} // namespace

class TstFtpDownload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void linkFile_data();
    void linkFile();
    void names_data();
    void names();
    void failedTransferLeavesNoFileAndKeepsTheOld_data();
    void failedTransferLeavesNoFileAndKeepsTheOld();
    void fullDiskKeepsTheOldFile();
    void listingIsBounded();
    void scrubbingTouchesOnlyThePasswordOfAUrl();
    void allNewRefusesNamesOutsideTheFolder();
    void loginOutcomesNeverShowThePassword_data();
    void loginOutcomesNeverShowThePassword();
    void ftpsRefusesAnUntrustedCertificate_data();
    void ftpsRefusesAnUntrustedCertificate();
    void cliDownload_data();
    void cliDownload();

private:
    FtpPeer m_peer { { { "A1.csv", "a1" }, { "B2.CSV", QByteArray(5000, 'b') }, { "LIE.csv", "short" },
                         { "readme.txt", "x" }, { "sub/C3.csv", "c3" }, { "empty/", "" } },
        { "--user", "tv", kSecret, "--anonymous", "--lie-size", "LIE.csv=999", "--extra-entry", "../evil.CSV",
            "--extra-entry", "C:evil.csv" } };
    FtpPeer m_slow { { { "BIG.csv", QByteArray(40000, 'z') } },
        { "--user", "tv", kSecret, "--throttle", "2000" } };
};

void TstFtpDownload::initTestCase()
{
    QVERIFY2(
        m_peer.error().isEmpty() && m_slow.error().isEmpty(), qPrintable(m_peer.error() + m_slow.error()));
}

void TstFtpDownload::linkFile_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("parts"); // user|password|host|port|path|self-signed
    const int ok = int(FtpLink::ReadResult::Ok), invalid = int(FtpLink::ReadResult::Invalid);
    // Each character's code plus its position: "ftp://h".
    QTest::newRow("numbers") << QByteArray("102 117 114 61 51 52 110\n") << ok << "||h|21||0";
    QTest::newRow("everything") << FtpLink::encode("ftps://me:p%40ss@srv:2121/dev/csv").toUtf8()
            + "\naccept-self-signed"
                                << ok << "me|p@ss|srv|2121|dev/csv|1";
    QTest::newRow("control character") << QByteArray("102 117 114 61 51 52 15\n") << invalid << "";
    QTest::newRow("http") << FtpLink::encode("http://h").toUtf8() << invalid << "";
    QTest::newRow("no host") << FtpLink::encode("ftp:///dir").toUtf8() << invalid << "";
}

void TstFtpDownload::linkFile()
{
    QFETCH(QByteArray, content);
    QFETCH(int, result);
    QTemporaryDir dir;
    QFile file(dir.filePath("ftpLink.txt"));
    QVERIFY(content.isEmpty() || (file.open(QIODevice::WriteOnly) && file.write(content) && file.flush()));
    FtpLink link;
    QCOMPARE(int(FtpLink::readFile(file.fileName(), &link)), result);
    if (result == int(FtpLink::ReadResult::Ok)) {
        QTEST(QStringList({ link.user, link.password, link.host, QString::number(link.port),
                              link.path.join('/'), QString::number(link.acceptSelfSigned) })
                  .join('|'),
            "parts");
        QVERIFY(!link.publicText().contains('@'));
    }
}

void TstFtpDownload::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("csv");
    QTest::addColumn<bool>("safe");
    QTest::newRow("upper") << "DRIVE.CSV" << true << true;
    QTest::newRow("version with dots") << "RVNV2.05.csv" << true << true;
    QTest::newRow("dash underscore") << "my-drive_V2.05.Csv" << true << true;
    QTest::newRow("double dot") << "a..csv" << false << false;
    QTest::newRow("blank") << "a b.csv" << false << true;
    QTest::newRow("this folder") << "." << false << false;
    QTest::newRow("parent") << "../evil.CSV" << false << false;
    QTest::newRow("backslash") << "..\\evil.csv" << false << false;
    QTest::newRow("inner slash") << "sub/x.csv" << false << false;
    QTest::newRow("drive letter") << "C:evil.csv" << false << false;
    QTest::newRow("control") << "a\rb.csv" << false << false;
}

void TstFtpDownload::names()
{
    QFETCH(QString, name);
    QTEST(FtpNames::isCsvName(name), "csv");
    QTEST(FtpNames::isSafeLocalName(name), "safe");
    QVERIFY(!FtpNames::shown(name).contains('\r'));
}

void TstFtpDownload::failedTransferLeavesNoFileAndKeepsTheOld_data()
{
    QTest::addColumn<bool>("slowPeer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("listedSize");
    QTest::addColumn<QByteArray>("old"); // present before; empty: none
    QTest::addColumn<int>("code");
    QTest::newRow("size differs, old kept")
        << false << "LIE.csv" << 999ll << QByteArray("good") << int(FtpStatus::SizeMismatch);
    QTest::newRow("gone") << false << "GONE.csv" << 3ll << QByteArray("good")
                          << int(FtpStatus::TransferFailed);
    QTest::newRow("outside") << false << "../evil.CSV" << 10ll << QByteArray() << int(FtpStatus::RefusedName);
    QTest::newRow("longer than listed, cut off")
        << true << "BIG.csv" << 100ll << QByteArray("good") << int(FtpStatus::SizeMismatch);
    QTest::newRow("stalls, old kept")
        << true << "BIG.csv" << 40000ll << QByteArray("good") << int(FtpStatus::TimedOut);
}

void TstFtpDownload::failedTransferLeavesNoFileAndKeepsTheOld()
{
    QFETCH(bool, slowPeer);
    QFETCH(QString, name);
    QFETCH(qint64, listedSize);
    QFETCH(QByteArray, old);
    QFETCH(int, code);
    const FtpPeer &peer = slowPeer ? m_slow : m_peer;
    const QString local = QFileInfo(name).fileName();
    peer.resetCsvFiles(old.isEmpty() ? QStringList() : QStringList { local }, old);
    const QStringList before = peer.csvFiles();
    FtpSession session(linkOf(peer, kUser));
    session.setTimeoutMs(1500);
    const FtpStatus status
        = FtpOperations::downloadFile(session, {}, entryOf(name, listedSize), peer.csvDir());
    QCOMPARE(int(status.code), code);
    QCOMPARE(peer.csvFiles(), before);
    QCOMPARE(peer.csvFile(local), old.isEmpty() ? QByteArray("<missing>") : old);
}

void TstFtpDownload::fullDiskKeepsTheOldFile()
{
    SmallDisk disk;
    SKIP_WITHOUT_SMALL_DISK(disk);
    QFile old(disk.path("B2.CSV"));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("good") == 4);
    old.close();
    disk.leaveFree(4096);
    FtpSession session(linkOf(m_peer, kUser));
    const FtpStatus status = FtpOperations::downloadFile(session, {}, entryOf("B2.CSV", 5000), disk.path(""));
    QVERIFY2(status.code == FtpStatus::FileError && status.detail.startsWith("No space left on"),
        qPrintable(status.detail));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("good"));
}

void TstFtpDownload::listingIsBounded()
{
    for (const QStringList &options :
        { QStringList { "--extra-count", "10001" }, QStringList { "--extra-entry", QString(300, 'n') } }) {
        FtpPeer peer({ { "A.csv", "a" } }, QStringList { "--anonymous" } + options);
        FtpSession session(linkOf(peer, ""));
        QList<FtpEntry> entries;
        const FtpStatus status = session.list({}, &entries);
        QVERIFY2(status.code == FtpStatus::TransferFailed && entries.isEmpty()
                && status.detail.startsWith("The folder lists"),
            qPrintable(status.detail));
    }
}

void TstFtpDownload::scrubbingTouchesOnlyThePasswordOfAUrl()
{
    // Replacing the password "p" everywhere made "port" read "***ort".
    QCOMPARE(FtpSession::scrubbed("ftp://tv:p@127.0.0.1:2121/x: no reply, port 2121"),
        QString("ftp://tv:***@127.0.0.1:2121/x: no reply, port 2121"));
}

void TstFtpDownload::allNewRefusesNamesOutsideTheFolder()
{
    m_peer.resetCsvFiles();
    FtpSession session(linkOf(m_peer, kUser));
    QList<FtpEntry> entries;
    QVERIFY(session.list({}, &entries).ok());
    const auto result = FtpOperations::downloadAllNew(session, {}, entries, m_peer.csvDir());
    QCOMPARE(result.downloaded, 2);
    QCOMPARE(result.failed, QStringList { "LIE.csv" });
    QCOMPARE(result.refused, QStringList({ "../evil.CSV", "C:evil.csv" }));
    QCOMPARE(m_peer.csvFiles(), QStringList({ "A1.csv", "B2.CSV" }));
    QCOMPARE(QDir(m_peer.installation()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList({ "configData", "csv_file" }));
}

void TstFtpDownload::loginOutcomesNeverShowThePassword_data()
{
    QTest::addColumn<bool>("slowPeer"); // the slow server has no anonymous user
    QTest::addColumn<QString>("userInfo");
    QTest::addColumn<int>("port"); // 0: the server's
    QTest::addColumn<int>("code");
    QTest::newRow("anonymous allowed") << false << "" << 0 << int(FtpStatus::Ok);
    QTest::newRow("anonymous refused") << true << "" << 0 << int(FtpStatus::LoginFailed);
    QTest::newRow("wrong password") << false << kUser + "x" << 0 << int(FtpStatus::LoginFailed);
    QTest::newRow("no server") << false << kUser << 1 << int(FtpStatus::ConnectFailed);
}

void TstFtpDownload::loginOutcomesNeverShowThePassword()
{
    QFETCH(bool, slowPeer);
    QFETCH(QString, userInfo);
    QFETCH(int, port);
    QFETCH(int, code);
    FtpLink link = linkOf(slowPeer ? m_slow : m_peer, userInfo);
    link.port = port ? port : link.port;
    g_log.clear();
    QLoggingCategory::setFilterRules("tarvolink.ftp.debug=true");
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);
    FtpSession session(link);
    QList<FtpEntry> entries;
    const FtpStatus status = session.list({}, &entries);
    qInstallMessageHandler(previous);
    QCOMPARE(int(status.code), code);
    QCOMPARE(status.ok(), !entries.isEmpty());
    QVERIFY(status.ok() || !g_log.isEmpty());
    QVERIFY(!status.detail.contains(kSecret) && !g_log.contains(kSecret));
}

void TstFtpDownload::ftpsRefusesAnUntrustedCertificate_data()
{
    QTest::addColumn<bool>("acceptSelfSigned");
    QTest::addColumn<int>("code");
    QTest::newRow("self-signed refused") << false << int(FtpStatus::TlsUntrusted);
    QTest::newRow("self-signed accepted") << true << int(FtpStatus::Ok);
}

void TstFtpDownload::ftpsRefusesAnUntrustedCertificate()
{
    QFETCH(bool, acceptSelfSigned);
    QFETCH(int, code);
    if (QProcess::execute("/usr/bin/python3", { "-c", "import OpenSSL" }) != 0)
        QSKIP("python3-openssl is not installed");
    static FtpPeer tls({ { "T.csv", "tls" } }, { "--tls", "--user", "tv", kSecret });
    QVERIFY2(tls.error().isEmpty(), qPrintable(tls.error()));
    FtpLink link = linkOf(tls, kUser, "ftps");
    link.acceptSelfSigned = acceptSelfSigned;
    FtpSession session(link);
    QList<FtpEntry> entries;
    const FtpStatus status = session.list({}, &entries);
    QCOMPARE(int(status.code), code);
    QVERIFY(!status.detail.contains(kSecret));
    if (status.ok()) {
        QVERIFY(FtpOperations::downloadFile(session, {}, entries.value(0), tls.csvDir()).ok());
        QCOMPARE(tls.csvFile("T.csv"), QByteArray("tls"));
    }
}

void TstFtpDownload::cliDownload_data()
{
    // tarvolink-cli download as a process: the window's outcomes as exit codes and one-line reports.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("report"); // part of stdout + stderr
    QTest::addColumn<QStringList>("after");
    const QStringList none, a1 { "A1.csv" };
    const auto row = [](const char *name, const QStringList &args, const QStringList &present, int exitCode,
                         const char *report, const QStringList &after) {
        QTest::newRow(name) << args << present << exitCode << QString(report) << after;
    };
    row("list", none, none, 0, "dir \t4096", none);
    row("one file", { "--file", "A1.csv" }, none, 0, "File Downloaded Successfully", a1);
    row("present", { "--file", "A1.csv" }, a1, 5, "--overwrite", a1);
    row("size", { "--file", "LIE.csv" }, none, 3, "File Size mismatched", none);
    row("unsafe", { "--file", "C:evil.csv" }, none, 5, "not a plain file", none);
    row("all new", { "--all-new" }, none, 3, "Error in downloading new files", { "A1.csv", "B2.CSV" });
    row("wrong password", { "--password-suffix", "x" }, none, 3, "Unable to connect", none);
    row("no link", { "--link", "/none" }, none, 4, "Link file is not found", none);
}

void TstFtpDownload::cliDownload()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, present);
    QFETCH(int, exitCode);
    QFETCH(QString, report);
    m_peer.resetCsvFiles(present);
    // The test's own "--password-suffix x" spoils the password in the link file.
    const QString suffix = args.value(0) == "--password-suffix" ? args.takeAt(1) : QString();
    args.removeAll("--password-suffix");
    QVERIFY(m_peer.writeLinkFile("tv:" + kSecret + suffix));
    QProcess cli;
    cli.start(TARVOLINK_BIN_DIR "/tarvolink-cli",
        QStringList { "download", "--data", m_peer.installation() } + args);
    QVERIFY(cli.waitForFinished(30000));
    const QString output = cli.readAllStandardOutput() + cli.readAllStandardError();
    QCOMPARE(cli.exitCode(), exitCode);
    QVERIFY2(output.contains(report) && !output.contains(kSecret), qPrintable(output));
    QTEST(m_peer.csvFiles(), "after");
    for (const QString &name : present)
        QCOMPARE(m_peer.csvFile(name), QByteArray("kept"));
}

QTEST_GUILESS_MAIN(TstFtpDownload)
#include "tst_ftpdownload.moc"
