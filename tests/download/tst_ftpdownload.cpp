// The download library against a real FTP server (pyftpdlib on loopback): the link file, the
// listing through curl's parser, and every way a transfer can fail without leaving a file.
#include "ftplink.h"
#include "ftpnames.h"
#include "ftpoperations.h"
#include "ftppeer.h"
#include "ftpsession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>
#include <thread>

namespace {

const QString kSecret = QStringLiteral("Zx9-s3cret");
const QByteArray kA1 = "A1;content;\n1;2;3;\n";
const QByteArray kB2 = QByteArray(5000, 'b');

QString g_log;
void captureLog(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_log += text + QLatin1Char('\n');
}

FtpEntry entryOf(const QString &name, qint64 size)
{
    FtpEntry entry;
    entry.name = name;
    entry.size = size;
    return entry;
}

} // namespace

class TstFtpDownload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void linkText_data();
    void linkText();
    void linkFile_data();
    void linkFile();
    void names_data();
    void names();
    void listingShowsDirectoriesAndFiles();
    void downloadWritesTheListedFile();
    void failedTransferLeavesNoFileAndKeepsTheOld_data();
    void failedTransferLeavesNoFileAndKeepsTheOld();
    void downloadAllNew_data();
    void downloadAllNew();
    void cancelStopsATransferWithinASecond();
    void loginOutcomesNeverShowThePassword_data();
    void loginOutcomesNeverShowThePassword();
    void ftpsRefusesAnUntrustedCertificate_data();
    void ftpsRefusesAnUntrustedCertificate();

private:
    FtpPeer m_peer; // user, anonymous, a lying size and two unsafe names
    FtpPeer m_slow; // user only, 2000 bytes/s
};

void TstFtpDownload::initTestCase()
{
    m_peer.addFiles({ { QStringLiteral("A1.csv"), kA1 }, { QStringLiteral("B2.CSV"), kB2 },
        { QStringLiteral("LIE.csv"), "short" }, { QStringLiteral("readme.txt"), "x" },
        { QStringLiteral("sub/C3.csv"), "c3" } });
    QVERIFY2(
        m_peer.start({ QStringLiteral("--user"), QStringLiteral("tv"), QStringLiteral("--password"), kSecret,
            QStringLiteral("--anonymous"), QStringLiteral("--lie-size"), QStringLiteral("LIE.csv=999"),
            QStringLiteral("--extra-entry"), QStringLiteral("../evil.CSV"), QStringLiteral("--extra-entry"),
            QStringLiteral("C:evil.csv") }),
        qPrintable(m_peer.error()));
    m_slow.addFiles({ { QStringLiteral("BIG.csv"), QByteArray(40000, 'z') } });
    QVERIFY2(m_slow.start({ QStringLiteral("--user"), QStringLiteral("tv"), QStringLiteral("--password"),
                 kSecret, QStringLiteral("--throttle"), QStringLiteral("2000") }),
        qPrintable(m_slow.error()));
}

void TstFtpDownload::init()
{
    for (const FtpPeer *peer : { &m_peer, &m_slow }) {
        for (const QString &name : peer->csvFiles())
            QFile::remove(QDir(peer->csvDir()).filePath(name));
    }
}

void TstFtpDownload::linkText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("port");
    QTest::addColumn<QStringList>("path");
    QTest::newRow("full") << "ftp://me:p%40ss@files.example:2121/dev/csv" << true << "me"
                          << "p@ss" << 2121 << QStringList { "dev", "csv" };
    QTest::newRow("no user") << "ftp://files.example" << true << ""
                             << "" << 21 << QStringList();
    QTest::newRow("ftps") << "FTPS://me:x@files.example/" << true << "me"
                          << "x" << 21 << QStringList();
    QTest::newRow("http") << "http://files.example" << false << ""
                          << "" << 0 << QStringList();
    QTest::newRow("no host") << "ftp:///dir" << false << ""
                             << "" << 0 << QStringList();
    QTest::newRow("not a link") << "files example" << false << ""
                                << "" << 0 << QStringList();
}

void TstFtpDownload::linkText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    FtpLink link;
    QCOMPARE(FtpLink::parse(text, &link), valid);
    if (!valid)
        return;
    QTEST(link.user, "user");
    QTEST(link.password, "password");
    QTEST(link.port, "port");
    QTEST(link.path, "path");
    QCOMPARE(link.host, QStringLiteral("files.example"));
    QVERIFY(!link.publicText().contains(QLatin1Char('@')));
}

void TstFtpDownload::linkFile_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("acceptSelfSigned");
    // Each character's code plus its position: "ftp://h".
    QTest::newRow("numbers") << QByteArray("102 117 114 61 51 52 110\n") << int(FtpLink::ReadResult::Ok)
                             << "h" << false;
    QTest::newRow("option line") << (FtpLink::encode(QStringLiteral("ftps://u:p@srv")).toUtf8()
        + "\naccept-self-signed\n")
                                 << int(FtpLink::ReadResult::Ok) << "srv" << true;
    QTest::newRow("missing") << QByteArray() << int(FtpLink::ReadResult::NotFound) << "" << false;
    QTest::newRow("words") << QByteArray("ftp://h\n") << int(FtpLink::ReadResult::Invalid) << "" << false;
    QTest::newRow("control character")
        << QByteArray("102 117 114 61 51 52 15\n") << int(FtpLink::ReadResult::Invalid) << "" << false;
}

void TstFtpDownload::linkFile()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ftpLink.txt"));
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QFETCH(int, result);
    FtpLink link;
    QCOMPARE(int(FtpLink::readFile(path, &link)), result);
    if (result == int(FtpLink::ReadResult::Ok)) {
        QTEST(link.host, "host");
        QTEST(link.acceptSelfSigned, "acceptSelfSigned");
    }
}

void TstFtpDownload::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("csv");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "ACS800V1.00.csv" << false << true; // two dots: not "base.CSV"
    QTest::newRow("upper") << "DRIVE.CSV" << true << true;
    QTest::newRow("mixed") << "drive.CsV" << true << true;
    QTest::newRow("text") << "drive.txt" << false << true;
    QTest::newRow("parent") << "../evil.CSV" << false << false;
    QTest::newRow("backslash") << "..\\evil.csv" << false << false;
    QTest::newRow("inner slash") << "sub/x.csv" << true << false;
    QTest::newRow("drive letter") << "C:evil.csv" << true << false;
    QTest::newRow("control") << "a\rb.csv" << true << false;
    QTest::newRow("dots only") << ".." << false << false;
}

void TstFtpDownload::names()
{
    QFETCH(QString, name);
    QTEST(FtpNames::isCsvName(name), "csv");
    QTEST(FtpNames::isSafeLocalName(name), "safe");
    QVERIFY(!FtpNames::shown(name).contains(QLatin1Char('\r')));
}

void TstFtpDownload::listingShowsDirectoriesAndFiles()
{
    FtpSession session(m_peer.link(QStringLiteral("tv:") + kSecret));
    QList<FtpEntry> entries;
    FtpStatus status = session.list({}, &entries);
    QVERIFY2(status.ok(), qPrintable(status.detail));
    QStringList names;
    for (const FtpEntry &e : entries)
        names << e.name + (e.isDir ? QStringLiteral("/") : QString());
    QCOMPARE(names,
        QStringList({ "sub/", "../evil.CSV", "A1.csv", "B2.CSV", "C:evil.csv", "LIE.csv", "readme.txt" }));
    const FtpEntry &b2 = entries.at(3);
    QCOMPARE(b2.size, qint64(kB2.size()));
    QVERIFY(!b2.owner.isEmpty() && !b2.group.isEmpty());
    QCOMPARE(b2.time.date(), QDate::currentDate());

    status = session.list({ QStringLiteral("sub") }, &entries);
    QVERIFY2(status.ok(), qPrintable(status.detail));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.at(0).name, QStringLiteral("C3.csv"));
}

void TstFtpDownload::downloadWritesTheListedFile()
{
    FtpSession session(m_peer.link(QStringLiteral("tv:") + kSecret));
    const FtpStatus status = FtpOperations::downloadFile(
        session, {}, entryOf(QStringLiteral("B2.CSV"), kB2.size()), m_peer.csvDir());
    QVERIFY2(status.ok(), qPrintable(status.detail));
    QCOMPARE(m_peer.csvFiles(), QStringList { "B2.CSV" });
    QCOMPARE(m_peer.csvFile(QStringLiteral("B2.CSV")), kB2);
}

void TstFtpDownload::failedTransferLeavesNoFileAndKeepsTheOld_data()
{
    QTest::addColumn<bool>("slowPeer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("listedSize");
    QTest::addColumn<QByteArray>("old"); // present before; empty: none
    QTest::addColumn<int>("code");
    QTest::newRow("listed size differs")
        << false << "LIE.csv" << qint64(999) << QByteArray() << int(FtpStatus::SizeMismatch);
    QTest::newRow("size differs, old file kept")
        << false << "LIE.csv" << qint64(999) << QByteArray("good") << int(FtpStatus::SizeMismatch);
    QTest::newRow("gone from the server")
        << false << "GONE.csv" << qint64(3) << QByteArray("good") << int(FtpStatus::TransferFailed);
    QTest::newRow("name outside the folder")
        << false << "../evil.CSV" << qint64(10) << QByteArray() << int(FtpStatus::RefusedName);
    QTest::newRow("server stalls") << true << "BIG.csv" << qint64(40000) << QByteArray()
                                   << int(FtpStatus::TimedOut);
    QTest::newRow("stalls, old file kept")
        << true << "BIG.csv" << qint64(40000) << QByteArray("good") << int(FtpStatus::TimedOut);
}

void TstFtpDownload::failedTransferLeavesNoFileAndKeepsTheOld()
{
    QFETCH(bool, slowPeer);
    QFETCH(QString, name);
    QFETCH(QByteArray, old);
    const FtpPeer &peer = slowPeer ? m_slow : m_peer;
    for (const QString &file : peer.csvFiles())
        QFile::remove(QDir(peer.csvDir()).filePath(file));
    const QString local = QFileInfo(name).fileName();
    if (!old.isEmpty())
        peer.putCsvFile(local, old);
    const QStringList before = peer.csvFiles();

    QFETCH(qint64, listedSize);
    QFETCH(int, code);
    FtpSession session(peer.link(QStringLiteral("tv:") + kSecret));
    session.setTimeoutMs(1500);
    const FtpStatus status
        = FtpOperations::downloadFile(session, {}, entryOf(name, listedSize), peer.csvDir());
    QCOMPARE(int(status.code), code);
    QCOMPARE(peer.csvFiles(), before);
    if (!old.isEmpty())
        QCOMPARE(peer.csvFile(local), old);
    QVERIFY(!QFile::exists(peer.installation() + QStringLiteral("/evil.CSV")));
}

void TstFtpDownload::downloadAllNew_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<int>("downloaded");
    QTest::addColumn<QStringList>("failed");
    QTest::newRow("nothing present") << QStringList() << 2 << QStringList { "LIE.csv" };
    QTest::newRow("everything present")
        << QStringList { "A1.csv", "B2.CSV", "LIE.csv" } << 0 << QStringList();
}

void TstFtpDownload::downloadAllNew()
{
    QFETCH(QStringList, present);
    for (const QString &name : present)
        m_peer.putCsvFile(name, "kept");
    FtpSession session(m_peer.link(QStringLiteral("tv:") + kSecret));
    QList<FtpEntry> entries;
    QVERIFY(session.list({}, &entries).ok());
    int steps = 0;
    const FtpOperations::AllNewResult result = FtpOperations::downloadAllNew(
        session, {}, entries, m_peer.csvDir(), [&steps](int done, int, const QString &) { steps = done; });
    QCOMPARE(steps, entries.size());
    QTEST(result.downloaded, "downloaded");
    QTEST(result.failed, "failed");
    QCOMPARE(result.refused, QStringList({ "../evil.CSV", "C:evil.csv" }));
    for (const QString &name : present)
        QCOMPARE(m_peer.csvFile(name), QByteArray("kept"));
    if (present.isEmpty()) {
        QCOMPARE(m_peer.csvFiles(), QStringList({ "A1.csv", "B2.CSV" }));
        QCOMPARE(m_peer.csvFile(QStringLiteral("A1.csv")), kA1);
    }
    QCOMPARE(QDir(m_peer.installation()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList({ "configData", "csv_file" }));
}

void TstFtpDownload::cancelStopsATransferWithinASecond()
{
    FtpSession session(m_slow.link(QStringLiteral("tv:") + kSecret));
    std::atomic_bool cancel { false };
    session.setCancelFlag(&cancel);
    FtpStatus status;
    QElapsedTimer sinceCancel;
    std::thread transfer([&] {
        status = FtpOperations::downloadFile(
            session, {}, entryOf(QStringLiteral("BIG.csv"), 40000), m_slow.csvDir());
    });
    QThread::msleep(700);
    sinceCancel.start();
    cancel = true;
    transfer.join();
    QVERIFY2(sinceCancel.elapsed() < 1500, qPrintable(QString::number(sinceCancel.elapsed())));
    QCOMPARE(int(status.code), int(FtpStatus::Cancelled));
    QVERIFY(m_slow.csvFiles().isEmpty());
}

void TstFtpDownload::loginOutcomesNeverShowThePassword_data()
{
    QTest::addColumn<bool>("slowPeer"); // the slow server has no anonymous user
    QTest::addColumn<QString>("userInfo");
    QTest::addColumn<int>("port"); // 0: the server's
    QTest::addColumn<int>("code");
    QTest::newRow("anonymous allowed") << false << "" << 0 << int(FtpStatus::Ok);
    QTest::newRow("anonymous refused") << true << "" << 0 << int(FtpStatus::LoginFailed);
    QTest::newRow("wrong password") << false << "tv:" + kSecret + "x" << 0 << int(FtpStatus::LoginFailed);
    QTest::newRow("no server") << false << "tv:" + kSecret << 1 << int(FtpStatus::ConnectFailed);
}

void TstFtpDownload::loginOutcomesNeverShowThePassword()
{
    QFETCH(bool, slowPeer);
    QFETCH(int, port);
    QFETCH(QString, userInfo);
    QFETCH(int, code);
    FtpLink link = (slowPeer ? m_slow : m_peer).link(userInfo);
    if (port)
        link.port = port;
    g_log.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("tarvolink.ftp.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);
    FtpSession session(link);
    QList<FtpEntry> entries;
    const FtpStatus status = session.list({}, &entries);
    qInstallMessageHandler(previous);
    QCOMPARE(int(status.code), code);
    QCOMPARE(status.ok(), !entries.isEmpty());
    QVERIFY(!status.detail.contains(kSecret));
    QVERIFY(!g_log.contains(kSecret));
    QVERIFY(status.ok() || !g_log.isEmpty());
}

void TstFtpDownload::ftpsRefusesAnUntrustedCertificate_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<bool>("acceptSelfSigned");
    QTest::addColumn<int>("code");
    QTest::newRow("self-signed refused") << "ftps" << false << int(FtpStatus::TlsUntrusted);
    QTest::newRow("self-signed accepted by the link file") << "ftps" << true << int(FtpStatus::Ok);
    QTest::newRow("plain link to a TLS-only server") << "ftp" << false << int(FtpStatus::LoginFailed);
}

void TstFtpDownload::ftpsRefusesAnUntrustedCertificate()
{
    if (!FtpPeer::haveTls())
        QSKIP("python3-openssl is not installed");
    static FtpPeer tls;
    if (!tls.port()) {
        tls.addFiles({ { QStringLiteral("T.csv"), "tls" } });
        QVERIFY2(tls.start({ QStringLiteral("--tls"), QStringLiteral("--user"), QStringLiteral("tv"),
                     QStringLiteral("--password"), kSecret }),
            qPrintable(tls.error()));
    }
    QFETCH(QString, scheme);
    QFETCH(bool, acceptSelfSigned);
    QFETCH(int, code);
    FtpLink link = tls.link(QStringLiteral("tv:") + kSecret, scheme);
    link.acceptSelfSigned = acceptSelfSigned;
    FtpSession session(link);
    QList<FtpEntry> entries;
    const FtpStatus status = session.list({}, &entries);
    QCOMPARE(int(status.code), code);
    QVERIFY(!status.detail.contains(kSecret));
    if (status.ok()) {
        QVERIFY(FtpOperations::downloadFile(session, {}, entries.value(0), tls.csvDir()).ok());
        QCOMPARE(tls.csvFile(QStringLiteral("T.csv")), QByteArray("tls"));
    }
}

QTEST_GUILESS_MAIN(TstFtpDownload)
#include "tst_ftpdownload.moc"
