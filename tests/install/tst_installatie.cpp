/*
 * Installs the build with cmake into a temporary root once, in initTestCase, and then checks the
 * tree it laid out. The checks cover each expected file with its picture sizes, the permissions of
 * the data folder, the launcher and metainfo through their validators when these are present, and
 * which libraries the program and its sound module link. Every path goes through Pad, so m_prefix
 * must be set first. The last test starts the installed program and uses inotify (OpenWachter) to
 * watch which data files it opens; it then compares an Inventaris of the prefix taken before and
 * after the run to show that nothing there changed.
 */
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

namespace
{

// The application id, used as the base name of the installed launcher, metainfo and icon files.
const QString Id = QStringLiteral(ZW_ID);

// Every file and folder under a folder, with its size, time and mode: what a program could
// have changed there.
QStringList Inventaris(const QString &map)
{
    // One line per entry, "path size mtime-in-ms permissions-in-hex", so a rewrite, a resize or a
    // change of mode alters that entry's line.
    QStringList regels;
    // Hidden and System entries count too, so dotfiles and sockets a program left behind show up.
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        regels << QStringLiteral("%1 %2 %3 %4")
                      .arg(info.filePath())
                      .arg(info.size())
                      .arg(info.lastModified().toMSecsSinceEpoch())
                      .arg(int(info.permissions()), 0, 16);
    }
    // Sorted so that two inventories compare equal whatever order the iterator walks the tree in.
    regels.sort();
    return regels;
}

// Reports, event by event, which files in a few folders were opened, as "<folder>/<file>".
class OpenWachter : public QObject
{
public:
    // `mappen` are names relative to `basis`, each watched on its own. inotify does not descend
    // into subfolders, so only files directly inside them are reported.
    explicit OpenWachter(const QString &basis, const QStringList &mappen)
    {
        // Non-blocking so that Lees can read until the queue is empty without stalling the event
        // loop; close-on-exec so that programs started later do not inherit the descriptor.
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        // On failure nothing is watched and no notifier is made, and Werkt then reports false.
        if (m_fd < 0)
            return;
        for (const QString &map : mappen) {
            const int wd =
                inotify_add_watch(m_fd, QFile::encodeName(basis + QLatin1Char('/') + map), IN_OPEN);
            // A folder that cannot be watched is left out, and its files are then never reported.
            if (wd >= 0)
                m_mappen.insert(wd, map);
        }
        // The notifier fires from the event loop, so events are gathered only while events are
        // processed, such as inside the QTRY macros.
        m_melder = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_melder, &QSocketNotifier::activated, this, &OpenWachter::Lees);
    }
    ~OpenWachter() override
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    // True only when inotify started and at least one folder is watched.
    bool Werkt() const { return m_fd >= 0 && m_mappen.size() > 0; }
    const QSet<QString> &Geopend() const { return m_geopend; }

private:
    // Drains every pending event and adds the name of each opened file together with the folder it
    // was watched under, so opening goed.wav in the watched Geluid gives "Geluid/goed.wav".
    void Lees()
    {
        // Aligned so that the bytes can be read as inotify_event records.
        alignas(inotify_event) char buffer[4096];
        ssize_t n;
        // On the non-blocking descriptor, read fails instead of waiting once no data is left,
        // which ends the loop.
        while ((n = read(m_fd, buffer, sizeof buffer)) > 0) {
            // Records vary in length: a fixed header is followed by `len` bytes of name padded
            // with zero bytes. A name taking 16 bytes moves p by sizeof(inotify_event) + 16.
            for (char *p = buffer; p < buffer + n;) {
                const auto *gebeurtenis = reinterpret_cast<const inotify_event *>(p);
                // A record with no name is about the watched folder itself and is skipped.
                if (gebeurtenis->len > 0)
                    m_geopend.insert(m_mappen.value(gebeurtenis->wd) + QLatin1Char('/') +
                                     QFile::decodeName(gebeurtenis->name));
                p += sizeof(inotify_event) + gebeurtenis->len;
            }
        }
    }

    int m_fd = -1;
    // Maps each watch descriptor to the folder name given to the constructor; a descriptor not
    // found here gives an empty folder name.
    QHash<int, QString> m_mappen;
    QSocketNotifier *m_melder = nullptr;
    QSet<QString> m_geopend;
};

} // namespace

// The tree cmake --install lays out, in a temporary folder (DESTDIR) with the prefix /usr, as a
// package would; and the program started from it.
class TstInstallatie : public QObject
{
    Q_OBJECT

    QTemporaryDir m_wortel;
    // The temporary root followed by /usr, where the tree lands; set in initTestCase.
    QString m_prefix;

    // "bin/zwenteren" becomes "<temporary root>/usr/bin/zwenteren".
    QString Pad(const QString &relatief) const { return m_prefix + QLatin1Char('/') + relatief; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_wortel.isValid());
        m_prefix = m_wortel.path() + QStringLiteral("/usr");
        QProcess installeer;
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        // cmake --install puts DESTDIR in front of the prefix, so files meant for /usr end up
        // under the temporary root and nothing is written into the real /usr.
        omgeving.insert(QStringLiteral("DESTDIR"), m_wortel.path());
        installeer.setProcessEnvironment(omgeving);
        // Merged so that the single readAll below holds the whole install log for the failure
        // message.
        installeer.setProcessChannelMode(QProcess::MergedChannels);
        installeer.start(QStringLiteral(ZW_CMAKE),
                         {QStringLiteral("--install"), QStringLiteral(ZW_BOUWMAP),
                          QStringLiteral("--prefix"), QStringLiteral("/usr")});
        // -1 sets no time limit for the install.
        QVERIFY(installeer.waitForFinished(-1));
        const QByteArray uitvoer = installeer.readAll();
        QVERIFY2(installeer.exitStatus() == QProcess::NormalExit && installeer.exitCode() == 0,
                 uitvoer.constData());
    }

    void bestanden_data()
    {
        QTest::addColumn<QString>("pad");
        QTest::addColumn<int>("maat"); // the width and height of a picture; 0 for other files
        QTest::newRow("program") << "bin/zwenteren" << 0;
        QTest::newRow("sound module") << "lib/zwenteren/zwenteren-geluid.so" << 0;
        for (const char *bestand :
             {"Data/Help.txt", "Data/Overeenkomst.txt", "Data/scores1.dat", "Beeld/diploma.gif",
              "Beeld/ierland1.jpg", "Beeld/ierland10.jpg", "Geluid/goed.wav", "Geluid/fout.wav",
              "Geluid/cooleys.mid", "Geluid/pipeswed.mid"})
            QTest::newRow(bestand)
                << QStringLiteral("share/zwenteren/%1").arg(QLatin1String(bestand)) << 0;
        QTest::newRow("launcher") << QStringLiteral("share/applications/%1.desktop").arg(Id) << 0;
        QTest::newRow("metainfo") << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(Id) << 0;
        QTest::newRow("licence") << "share/doc/zwenteren/copyright" << 0;
        // One row per theme size, such as "icon 48" for share/icons/hicolor/48x48/apps/<Id>.png
        // with size 48.
        for (int maat : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::addRow("icon %d", maat)
                << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(maat).arg(Id)
                << maat;
        QTest::newRow("icon svg")
            << QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(Id) << 0;
    }
    void bestanden()
    {
        QFETCH(QString, pad);
        QFETCH(int, maat);
        const QFileInfo info(Pad(pad));
        // A missing file, a folder or an empty file all fail, with the path in the message.
        QVERIFY2(info.isFile() && info.size() > 0, qPrintable(pad));
        if (pad.startsWith(QLatin1String("bin/")))
            QVERIFY(info.permissions() & QFileDevice::ExeOther);
        if (maat > 0)
            QCOMPARE(QImageReader(info.filePath()).size(), QSize(maat, maat));
    }

    // Installed for all users, the data can be read by everybody and written by its owner
    // alone (root, in a package): a user's scores go to that user's own folder.
    void dataAlleenTeLezen()
    {
        // Counted so that a missing or empty data folder fails; otherwise the loop would pass
        // without checking anything.
        int aantal = 0;
        QDirIterator it(Pad(QStringLiteral("share/zwenteren")),
                        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            ++aantal;
            const QFileDevice::Permissions rechten = info.permissions();
            QVERIFY2(rechten & QFileDevice::ReadOther, qPrintable(info.filePath()));
            QVERIFY2(!(rechten & (QFileDevice::WriteGroup | QFileDevice::WriteOther)),
                     qPrintable(info.filePath()));
            // Folders also need the execute bit for others, so that every user can enter them.
            if (info.isDir())
                QVERIFY2(rechten & QFileDevice::ExeOther, qPrintable(info.filePath()));
            // No hidden file may be installed.
            QVERIFY2(!info.fileName().startsWith(QLatin1Char('.')), qPrintable(info.filePath()));
        }
        QVERIFY(aantal > 0);
    }

    void valideren_data()
    {
        QTest::addColumn<QString>("programma");
        QTest::addColumn<QStringList>("argumenten");
        QTest::newRow("launcher") << "desktop-file-validate"
                                  << QStringList{Pad(
                                         QStringLiteral("share/applications/%1.desktop").arg(Id))};
        QTest::newRow("metainfo")
            << "appstreamcli"
            << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"),
                           Pad(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(Id))};
    }
    void valideren()
    {
        QFETCH(QString, programma);
        QFETCH(QStringList, argumenten);
        // Looks the validator up on PATH; when it is absent the row is skipped rather than failed.
        const QString gevonden = QStandardPaths::findExecutable(programma);
        if (gevonden.isEmpty())
            QSKIP(qPrintable(programma + QStringLiteral(" is not installed: not validated (the "
                                                        "packages desktop-file-utils and appstream "
                                                        "bring the validators)")));
        QProcess validator;
        validator.setProcessChannelMode(QProcess::MergedChannels);
        validator.start(gevonden, argumenten);
        QVERIFY(validator.waitForFinished(-1));
        const QByteArray uitvoer = validator.readAll();
        QVERIFY2(validator.exitStatus() == QProcess::NormalExit && validator.exitCode() == 0,
                 uitvoer.constData());
        // desktop-file-validate passes a file with warnings; they are faults here as well.
        QVERIFY2(!uitvoer.contains("error:") && !uitvoer.contains("warning:"), uitvoer.constData());
    }

    // The program links no audio library: those come with its sound module, which it loads
    // once its first window is on screen.
    void geluidInDeModule_data()
    {
        QTest::addColumn<QString>("bestand");
        // True when the file must link the audio libraries, false when it must link none of them.
        QTest::addColumn<bool>("metGeluid");
        QTest::newRow("program") << "bin/zwenteren" << false;
        QTest::newRow("sound module") << "lib/zwenteren/zwenteren-geluid.so" << true;
    }
    void geluidInDeModule()
    {
        QFETCH(QString, bestand);
        QFETCH(bool, metGeluid);
        const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
        if (readelf.isEmpty())
            QSKIP("readelf (binutils) is not installed: the linked libraries are not checked");
        QProcess proces;
        // readelf -d prints the dynamic section, whose NEEDED entries list the directly linked
        // libraries.
        proces.start(readelf, {QStringLiteral("-d"), Pad(bestand)});
        QVERIFY(proces.waitForFinished(-1));
        QCOMPARE(proces.exitCode(), 0);
        QByteArrayList nodig;
        // A NEEDED line ends in "Shared library: [libSDL2-2.0.so.0]". The text after '[' with its
        // last character ']' removed is the library name.
        for (const QByteArray &regel : proces.readAllStandardOutput().split('\n'))
            if (regel.contains("(NEEDED)"))
                nodig << regel.mid(regel.indexOf('[') + 1).chopped(1);
        // No NEEDED entries at all means the output was not parsed, not that nothing is linked.
        QVERIFY(!nodig.isEmpty());
        for (const char *geluid : {"libSDL2", "libSDL2_mixer", "libfluidsynth", "libasound"}) {
            // The base name must be followed by '-' or '.', so "libSDL2" does not match
            // "libSDL2_mixer-2.0.so.0", where '_' follows it.
            const bool gevonden = std::any_of(nodig.begin(), nodig.end(), [&](const QByteArray &b) {
                return b.startsWith(QByteArray(geluid) + '-') ||
                       b.startsWith(QByteArray(geluid) + '.');
            });
            // The module reaches SDL2 through SDL2_mixer and need not link it directly; the
            // program still must not link it.
            if (metGeluid && qstrcmp(geluid, "libSDL2") == 0)
                continue; // through SDL2_mixer
            QVERIFY2(gevonden == metGeluid, qPrintable(nodig.join(' ')));
        }
    }

    // Started from another folder, with a home of its own, the installed program opens its
    // pictures and sounds from share/zwenteren and writes nothing under the prefix.
    void programmaVindtZijnData()
    {
        const QString data = Pad(QStringLiteral("share/zwenteren"));
        OpenWachter wachter(
            data, {QStringLiteral("Beeld"), QStringLiteral("Geluid"), QStringLiteral("Data")});
        OpenWachter moduleWachter(Pad(QStringLiteral("lib")), {QStringLiteral("zwenteren")});
        if (!wachter.Werkt() || !moduleWachter.Werkt())
            QSKIP("inotify cannot watch the installed folders here");
        // Taken before the program starts, to compare with the tree after it ends.
        const QStringList voor = Inventaris(m_prefix);

        QTemporaryDir thuis;
        QTemporaryDir elders;
        QVERIFY(thuis.isValid() && elders.isValid());
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        // Offscreen windows and a dummy audio driver let the program run without a display or a
        // sound card.
        omgeving.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        omgeving.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        omgeving.insert(QStringLiteral("HOME"), thuis.path());
        // Without these the XDG folders default to paths under HOME, so whatever the program saves
        // goes into the temporary home.
        omgeving.remove(QStringLiteral("XDG_DATA_HOME"));
        omgeving.remove(QStringLiteral("XDG_CONFIG_HOME"));
        omgeving.remove(QStringLiteral("XDG_CACHE_HOME"));
        QProcess programma;
        programma.setProcessEnvironment(omgeving);
        // Started elsewhere, the program cannot find its data through paths relative to the
        // working folder.
        programma.setWorkingDirectory(elders.path());
        programma.setProcessChannelMode(QProcess::MergedChannels);
        programma.start(Pad(QStringLiteral("bin/zwenteren")), {});
        QVERIFY(programma.waitForStarted());
        // The program waits for a name that never comes: it is ended here, also when a check
        // fails.
        auto beeindig = qScopeGuard([&] {
            programma.kill();
            programma.waitForFinished(-1);
        });

        // The main window shows after the start-up window: its photo, the diploma and the two
        // sound effects are read then. The program then waits for the child's name.
        auto allesGeopend = [&] {
            const QSet<QString> &geopend = wachter.Geopend();
            const bool foto = std::any_of(geopend.begin(), geopend.end(), [](const QString &pad) {
                return pad.startsWith(QLatin1String("Beeld/ierland"));
            });
            return foto && geopend.contains(QStringLiteral("Beeld/diploma.gif")) &&
                   geopend.contains(QStringLiteral("Geluid/goed.wav")) &&
                   geopend.contains(QStringLiteral("Geluid/fout.wav")) &&
                   moduleWachter.Geopend().contains(
                       QStringLiteral("zwenteren/zwenteren-geluid.so"));
        };
        // Polled for up to 60 seconds. The wait also ends when the program has exited, so a crash
        // fails at once instead of waiting out the time.
        QTRY_VERIFY2_WITH_TIMEOUT(allesGeopend() || programma.state() == QProcess::NotRunning,
                                  "the installed program did not open its data", 60000);
        // Read before the kill, so that a program that had already exited fails with its output.
        const bool liepNog = programma.state() == QProcess::Running;
        programma.kill();
        programma.waitForFinished(-1);
        // After waitForFinished, all of the merged output is available.
        const QByteArray uitvoer = programma.readAll();
        QVERIFY2(liepNog, uitvoer.constData());
        // The module was found and opened the (silent) device: no line about missing sound.
        QVERIFY2(!uitvoer.contains("geen geluid"), uitvoer.constData());
        QVERIFY2(allesGeopend(),
                 qPrintable(QStringList(wachter.Geopend().values()).join(QLatin1Char(' '))));

        // Equal only if no entry under the prefix was added, removed, resized, rewritten or given
        // a new mode; reading files leaves their modification time alone.
        QCOMPARE(Inventaris(m_prefix), voor);
        // The working folder must stay empty.
        QCOMPARE(Inventaris(elders.path()), QStringList());
    }
};

QTEST_MAIN(TstInstallatie)
#include "tst_installatie.moc"
