#include "evaluations/chilfesystem.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/sprachcode.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextCodec>
#include <QTextStream>
#include <QWidget>

#include <vector>

namespace {

CHilfeSystem*& haupt()
{
    static CHilfeSystem* system = nullptr;
    return system;
}

std::vector<CHilfeSystem*>& benannte()
{
    static std::vector<CHilfeSystem*> liste;
    return liste;
}

QString programmdatei()
{
#ifdef Q_OS_WIN
    return QStringLiteral("assistant.exe");
#else
    return QStringLiteral("assistant");
#endif
}

const char* const INDEXDATEI = "hilfe_index.txt";

}  // namespace

CHilfeSystem::CHilfeSystem(QObject* eltern) : QObject(eltern) {}

CHilfeSystem::~CHilfeSystem() = default;

CHilfeSystem* CHilfeSystem::gib_hilfesystem()
{
    if (!haupt()) haupt() = new CHilfeSystem();
    return haupt();
}

CHilfeSystem* CHilfeSystem::gib_hilfesystem_fuer(const CQString& name)
{
    CHilfeSystem* basis = gib_hilfesystem();
    if (name.isEmpty()) return basis;
    for (CHilfeSystem* system : benannte())
        if (system->fname == name) return system;
    CHilfeSystem* neu = new CHilfeSystem();
    neu->fimmer_navigation = basis->fimmer_navigation;
    neu->fverzeichnis = basis->fverzeichnis;
    neu->fmdi_bereich = basis->fmdi_bereich;
    neu->fprozess = basis->fprozess;
    neu->findex = basis->findex;
    neu->fdefaultseite = basis->fdefaultseite;
    neu->fprogramm = basis->fprogramm;
    neu->fname = name;
    benannte().push_back(neu);
    return neu;
}

void CHilfeSystem::setze_verzeichnis(const CQString& verzeichnis)
{
    QString pfad = verzeichnis;
    if (!pfad.isEmpty() && !pfad.endsWith(QLatin1Char('/'))) pfad += QLatin1Char('/');
    fverzeichnis = CQString(pfad);
}

QProcess* CHilfeSystem::gib_prozess() const { return fprozess.data(); }

bool CHilfeSystem::ist_ignorierter_name(const QString& name)
{
    return name.startsWith(QLatin1String("qt_")) && name.endsWith(QLatin1String("dock"));
}

CQString CHilfeSystem::gib_kontext_seite() const
{
    QWidget* widget = QApplication::focusWidget();
    if (!widget) {
        QWidget* aktiv = nullptr;
        if (fmdi_bereich && fmdi_bereich->activeSubWindow()) aktiv = fmdi_bereich->activeSubWindow()->widget();
        if (!aktiv) aktiv = QApplication::activeWindow();
        if (aktiv)
            CQCat::gib_instanz()->debug(CQString(QStringLiteral("Hilfe ohne Fokus: %1 %2")
                                                     .arg(QLatin1String(aktiv->metaObject()->className()),
                                                          aktiv->objectName())));
        return CQString();
    }
    QString seite;
    for (; widget; widget = widget->parentWidget()) {
        const QString name = widget->objectName();
        if (name.isEmpty()) break;
        if (ist_ignorierter_name(name)) continue;
        seite = seite.isEmpty() ? name : name + QLatin1Char('/') + seite;
    }
    return CQString(seite);
}

QProcessEnvironment gib_hilfe_umgebung(QProcessEnvironment umgebung, const QString& sprache)
{
    // The viewer takes its language from the environment, not from this
    // program: German for the German program, whatever the desktop says.
    if (sprache.isEmpty() || sprache == QLatin1String("de")) {
        umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
        umgebung.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    }
    return umgebung;
}

void CHilfeSystem::hilfe_slot() { hilfe_slot(CQString()); }

void CHilfeSystem::hilfe_slot(const CQString& seite)
{
    // A viewer that has ended (also one taken over from the main help
    // system) counts as none.
    if (fprozess && fprozess->state() == QProcess::NotRunning) fprozess = nullptr;
    if (!fprozess) {
        QProcess* prozess = new QProcess(this);
        const QStringList argumente{QStringLiteral("-collectionFile"),
                                    fverzeichnis + fname + QStringLiteral(".qhc"),
                                    QStringLiteral("-enableRemoteControl")};
        CQCat::gib_instanz()->debug(CQString(QStringLiteral("Hilfe: %1 %2").arg(fprogramm, argumente.join(QLatin1Char(' ')))));
        prozess->setProcessEnvironment(gib_hilfe_umgebung(QProcessEnvironment::systemEnvironment(), gib_sprache()));
        prozess->start(fprogramm, argumente, QIODevice::ReadWrite);
        if (!prozess->waitForStarted(30000)) {
            CQCat::gib_instanz()->error(CQString(
                QStringLiteral("%1 (line:%2)")
                    .arg(QObject::tr("Qt Assistant '%1' konnte nicht gestartet werden").arg(fprogramm))
                    .arg(__LINE__)));
            delete prozess;
            return;
        }
        fprozess = prozess;
        connect(prozess, SIGNAL(finished(int, QProcess::ExitStatus)), this,
                SLOT(finished_slot(int, QProcess::ExitStatus)));
    }
    zeige_seite(seite.isEmpty() ? gib_kontext_seite() : seite);
}

void CHilfeSystem::finished_slot(int, QProcess::ExitStatus)
{
    QProcess* prozess = qobject_cast<QProcess*>(sender());
    if (prozess && prozess != fprozess) return;
    fprozess = nullptr;
    if (prozess) prozess->deleteLater();
}

void CHilfeSystem::zeige_seite(const CQString& seite)
{
    if (seite.isEmpty()) return;
    CQCat::gib_instanz()->debug(CQString(tr("Hilfe: '%1'").arg(seite)));
    if (findex.empty() && !lade_index()) return;

    QString schluessel = seite;
    while (findex.find(CQString(schluessel)) == findex.end()) {
        const int trenner = schluessel.indexOf(QLatin1Char('/'));
        if (trenner < 0) {
            schluessel.clear();
            break;
        }
        schluessel = schluessel.mid(trenner + 1);
    }
    if (schluessel.isEmpty()) {
        schluessel = seite;
        while (findex.find(CQString(schluessel)) == findex.end()) {
            const int trenner = schluessel.lastIndexOf(QLatin1Char('/'));
            if (trenner < 0) {
                schluessel.clear();
                break;
            }
            schluessel = schluessel.left(trenner);
        }
    }
    const auto treffer = findex.find(CQString(schluessel));
    const QString ziel = treffer != findex.end() ? QString(treffer->second) : QString(fdefaultseite);
    const bool navigation = ziel == fdefaultseite || fimmer_navigation;

    if (!fprozess) return;
    QByteArray zeile = QStringLiteral("SetSource qthelp://zel.%1/%2/%3")
                           .arg(QString(fname).toLower(), QString(fname), ziel)
                           .toLatin1();
    zeile += navigation ? ";show bookmarks;show index;show contents" : ";hide contents;hide index;hide bookmarks";
    zeile += ";expandToc 1;syncContents";
    zeile += '\0';
    zeile += '\n';
    fprozess->write(zeile);
    fprozess->waitForBytesWritten(1000);
}

bool CHilfeSystem::lade_index()
{
    // The index lies beside the collection; the support files come next.
    QString pfad;
    if (!fverzeichnis.isEmpty() && QFileInfo(fverzeichnis + QLatin1String(INDEXDATEI)).isFile())
        pfad = fverzeichnis + QLatin1String(INDEXDATEI);
    if (pfad.isEmpty()) pfad = suche_support_datei(QLatin1String(INDEXDATEI), true, false);
    QFile datei(pfad);
    if (pfad.isEmpty() || !datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        CQCat::gib_instanz()->error(
            CQString(tr("Index '%1' konnte nicht geoeffnet werden.").arg(QLatin1String(INDEXDATEI))));
        return false;
    }
    QTextStream strom(&datei);
    strom.setCodec(QTextCodec::codecForLocale());
    while (!strom.atEnd()) {
        const QString zeile = strom.readLine();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#'))) continue;
        const int trenner = zeile.indexOf(QLatin1Char(';'));
        const QString schluessel = trenner < 0 ? zeile : zeile.left(trenner);
        const QString wert = trenner < 0 ? zeile : zeile.mid(trenner + 1);
        findex[CQString(schluessel)] = CQString(wert);
        CQCat::gib_instanz()->debug(CQString(QStringLiteral("key:%1: val:%2: test:%3:")
                                                 .arg(schluessel, wert, QString(findex[CQString(schluessel)]))));
    }
    const auto standard = findex.find(CQString("default"));
    if (standard != findex.end()) {
        fdefaultseite = standard->second;
        return true;
    }
    CQCat::gib_instanz()->warn(CQString(tr("Defaultseite in der index-Datei nicht gesetzt.")));
    fdefaultseite = CQString("index.html");
    return true;
}

bool CHilfeSystem::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt && objekt->isWidgetType() && ereignis->type() == QEvent::ShortcutOverride) {
        const QKeyEvent* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->key() == Qt::Key_F1 && !(taste->modifiers() & Qt::ShiftModifier)) {
            hilfe_slot(CQString());
            return false;
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}

bool init_hilfsystem(const CQString& name)
{
    const QString programm = programmdatei();
    QStringList ordner;
    ordner << gib_anwendungs_dir().absolutePath() + QLatin1Char('/');
    const QDir wurzel = gib_orvesta_root();
    ordner << wurzel.absolutePath() + QLatin1Char('/');
    QString erweiterung = QFileInfo(wurzel.absolutePath()).absolutePath() +
                          QStringLiteral("/ZEL_Qt-Erweiterungen/qttools/assistant/debug");
    if (ist_64bit_system())
        erweiterung += QStringLiteral("64_15");
    else if (gib_anwendungs_dir().absolutePath().contains(QLatin1String("32_15")))
        erweiterung += QStringLiteral("32_15");
    ordner << erweiterung + QLatin1Char('/');

    QString gefunden;
    for (const QString& kandidat : ordner) {
        CQCat::gib_instanz()->debug(CQString(kandidat + programm));
        if (QFileInfo(kandidat + programm).isFile()) {
            gefunden = kandidat;
            break;
        }
    }
    if (gefunden.isEmpty()) {
        QString qt_bin = QDir::cleanPath(QLibraryInfo::location(QLibraryInfo::BinariesPath));
        if (!QDir(qt_bin).exists())
            qt_bin = QDir::cleanPath(qEnvironmentVariable("QTDIR") + QStringLiteral("/bin/"));
        CQCat::gib_instanz()->debug(CQString(qt_bin + QLatin1Char('/') + programm));
        if (QDir(qt_bin).exists()) gefunden = qt_bin + QLatin1Char('/');
    }
    if (gefunden.isEmpty()) {
        CQCat::gib_instanz()->error(
            CQString(QStringLiteral("init_hilfsystem: ") + QObject::tr("Qt-Assistant nicht gefunden!")));
        return false;
    }

    QString verzeichnis = wurzel.absolutePath() + QStringLiteral("/hilfe");
    if (ist_fnn_auswertung(false)) verzeichnis += QStringLiteral("_kora");
    const QString sprache = gib_sprache();
    if (!sprache.isEmpty() && sprache != QLatin1String("de")) verzeichnis += QLatin1Char('_') + sprache;
    verzeichnis += QLatin1Char('/');
    if (!QDir(verzeichnis).exists()) {
        CQCat::gib_instanz()->error(CQString(
            QObject::tr("Verzeichnis mit Dokumentation zu '%1' nicht gefunden.").arg(gib_programmname())));
        return false;
    }
    const QString sammlung = name.isEmpty() ? QStringLiteral("Orvesta") : QString(name);
    const QString qch = verzeichnis + sammlung + QStringLiteral(".qch");
    if (!QFileInfo(qch).isFile()) {
        CQCat::gib_instanz()->error(CQString(
            QStringLiteral("%1 (line:%2)").arg(QObject::tr("'%1' nicht gefunden").arg(qch)).arg(__LINE__)));
        return false;
    }
    CHilfeSystem* system = CHilfeSystem::gib_hilfesystem();
    system->setze_name(CQString(sammlung));
    system->setze_programm(CQString(QDir::cleanPath(gefunden + QStringLiteral("/assistant"))));
    system->setze_mdi_bereich(gib_mdi_bereich());
    system->setze_verzeichnis(CQString(verzeichnis));
    return true;
}
