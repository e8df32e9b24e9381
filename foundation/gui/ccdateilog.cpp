/*
 * Writes a job's lines as HTML to a file of its own. After construction the log is already in the
 * log groups, but lines are dropped until oeffne has created the file and borrowed its stream;
 * schliesse_datei ends the writing and leaves the file on disk. One mutex guards file, stream and
 * open flag, as lines may come from several threads. Each path opened is remembered process-wide,
 * and entferne_job_protokoll deletes only paths from that set.
 */
#include "foundation/gui/ccdateilog.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqhtml.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <atomic>
#include <set>

namespace {

// Each file log gets a name of its own, so that jobs running side by side
// (also in two programs sharing the working folder) never write into each
// other's protocol.
CQString eindeutiger_name()
{
    static std::atomic<unsigned> zaehler{0};
    // The process id separates programs, the counter the logs within one: in process 4711 the
    // second log gets .protokoll_4711_2, to which the extension is added.
    const unsigned nummer = ++zaehler;
    return CQString(QStringLiteral(".protokoll_%1_%2")
                        .arg(QCoreApplication::applicationPid())
                        .arg(nummer));
}

struct SJobDateien {
    std::mutex sperre;
    std::set<QString> pfade;
};

SJobDateien& job_dateien()
{
    static SJobDateien dateien;
    return dateien;
}

void merke_job_datei(const QString& pfad)
{
    SJobDateien& d = job_dateien();
    std::lock_guard<std::mutex> sperre(d.sperre);
    d.pfade.insert(pfad);
}

}  // namespace

bool entferne_job_protokoll(const QString& pfad)
{
    if (pfad.isEmpty()) return false;
    SJobDateien& d = job_dateien();
    {
        std::lock_guard<std::mutex> sperre(d.sperre);
        // Erasing first makes the removal a one-time right: a second call for the same path finds
        // nothing and returns false.
        if (d.pfade.erase(pfad) == 0) return false;
    }
    return QFile::remove(pfad);
}

ORV_NUR_RECORD_DEF(CCDateiLog, "CCDateiLog")

CCDateiLog::CCDateiLog()
    : CQLogBase(false), fendung(QStringLiteral(".html")), fname(eindeutiger_name())
{
    melde_an_loggruppen();
}

CCDateiLog::~CCDateiLog()
{
    // No line may arrive while the file goes.
    if (CLogGruppe* gruppe = gib_qt_loggruppe()) gruppe->entferne(this);
    gib_kern_loggruppe().entferne(this);
    std::lock_guard<std::mutex> sperre(fsperre);
    if (fdatei) {
        if (foffen) fdatei->schliesse();
        delete fdatei;
        fdatei = nullptr;
    }
    fstream = nullptr;
    foffen = false;
}

bool CCDateiLog::ist_offen() const
{
    std::lock_guard<std::mutex> sperre(fsperre);
    return foffen;
}

CQString CCDateiLog::oeffne()
{
    std::unique_lock<std::mutex> sperre(fsperre);
    if (fdatei) {
        if (foffen) fdatei->schliesse();
        delete fdatei;
        fdatei = nullptr;
    }
    fstream = nullptr;
    foffen = false;

    fpfad = CQString(gib_arbeitsverzeichnis_global_dir().absolutePath() + gib_pfad_trenner()
                     + fname + fendung);
    fdatei = new CQIODatei(fpfad);
    if (fdatei->oeffne(false, true, true, false, false)) {
        merke_job_datei(fpfad);
        fstream = fdatei->gib_stream();
        foffen = true;
        ffehler = false;
        return fpfad;
    }
    const CQString pfad = fpfad;
    // Released before the report, because the central message can come back to this log as a line,
    // and schreibe_zeile would then wait forever for the mutex held here.
    sperre.unlock();
    CQCat::gib_instanz()->error(CQString(
        QCoreApplication::translate("CCDateiLog", "Konnte Ausgabedatei '%1' nicht oeffnen.")
            .arg(pfad)));
    return CQString();
}

CQString CCDateiLog::schliesse_datei()
{
    std::lock_guard<std::mutex> sperre(fsperre);
    if (foffen && fdatei) fdatei->schliesse();
    fstream = nullptr;
    foffen = false;
    return fpfad;
}

void CCDateiLog::schreibe_zeile(const CQString& text, const int& typ)
{
    std::lock_guard<std::mutex> sperre(fsperre);
    if (!foffen || !fstream) return;
    if (typ == 2)
        setze_fehler();
    else if (typ == 1)
        setze_warnung();
    CQString zeile(text);
    // A line that already carries a span keeps its colours and only gains the line break, unless
    // it has one; others, type 0 included, are wrapped whole.
    if (!zeile.contains(QLatin1String("<span style=")))
        zeile = CQHtml::farbige_zeile(typ, zeile, true);
    else if (!zeile.contains(QLatin1String("</span><BR>")))
        zeile.replace(QStringLiteral("</span>"), QStringLiteral("</span><BR>"));
    *fstream << zeile << "\n";
}
