// The binary fault file of 100 000 medium-voltage faults with two fault
// locations and three stages each (ORVESTA_BENCH_STOERUNGEN sets the
// number): the system writes it with exportiere and reads every record back
// with the record's reading constructor (the records are freed outside the
// timed part). The bare limit writes the same fields from plain structs with
// a bare QDataStream through the same QSaveFile commit and reads them back
// into plain structs; the benchmark fails unless both files hold the same
// bytes.
#include "benchmarks/support/paarweise.h"
#include "benchmarks/zevav/model/modell_stoerungen.h"

#include "foundation/steuer/cqfehler.h"
#include "zevav/model/binaerdatei.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stoerung_binaer.h"
#include "zevav/model/stromglobal.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orvesta::bench;

// Streamed through the array overloads as six bare integers with no length in front, so a time
// takes 24 bytes in the file.
struct SRohZeit {
    qint32 teile[6];
};

// The eight bytes of frei are carried through unread, so that writing a record back gives the same
// bytes. With the five integers a stage time takes 28 bytes.
struct SRohStufenzeit {
    quint8 frei[8];
    qint32 teile[5];
};

// Members stand in file order, but each is streamed on its own, so padding before ausdauer never
// reaches the file.
struct SRohOrt {
    qint32 ltg, t1, t2, t3, ausfallart;
    double ausdauer;
    qint32 schaden;
    QString name, kennung;
    qint32 ursache;
};

// The two flags are bytes rather than bool, so the value read is the value written back.
struct SRohStufe {
    SRohStufenzeit beginn, ende;
    double wirkleistung, scheinleistung;
    quint32 kunden, stationen;
    double mwmin, mvamin, kundenmin, stationenmin;
    QString sttext, stkennung;
    qint32 vutyp;
    quint8 berechnet, relevant;
};

// One record in file order. The counts of orte and stufen are not members: the writer takes them
// from the vector sizes. frei and frei2 only hold what was read, so that the rewritten file can
// match.
struct SRohSatz {
    qint32 id;
    QString evu, netz;
    qint32 schluessel[5];
    quint32 jahr;
    QString bemerkung, letzter, erster;
    SRohZeit letzte_aenderung, erste_aenderung;
    qint32 codes[9];
    QString nummer;
    SRohZeit beginn;
    std::vector<SRohOrt> orte;
    quint32 frei[4];
    std::vector<SRohStufe> stufen;
    quint32 frei2;
    quint8 relevant;
    QString natur, leitsystem;
    qint32 pruefstatus;
    quint8 gruppiert, hoehere_gewalt;
};

// ---- the bare limit ----

void schreibe(QDataStream& d, const QString& text)
{
    // The prefix counts UTF-8 bytes, not characters: a single "ü" is written as length 2 and two
    // bytes, an empty text as length 0 and nothing more. QDataStream's own QString operator would
    // write UTF-16 and break the match with the system's file.
    const QByteArray bytes = text.toUtf8();
    d << static_cast<qint32>(bytes.size());
    d.writeRawData(bytes.constData(), bytes.size());
}

void lies(QDataStream& d, QString& text)
{
    // The length has to come first because it sizes the buffer for the raw bytes.
    qint32 n = 0;
    d >> n;
    QByteArray bytes(n, '\0');
    d.readRawData(bytes.data(), n);
    text = QString::fromUtf8(bytes);
}

// N comes from the array type, so no count is written, and changing an array's size in a struct
// changes the file layout.
template <class T, size_t N>
void schreibe(QDataStream& d, const T (&werte)[N])
{
    for (const T& w : werte) d << w;
}

template <class T, size_t N>
void lies(QDataStream& d, T (&werte)[N])
{
    for (T& w : werte) d >> w;
}

void schreibe(QDataStream& d, const SRohStufenzeit& z)
{
    d.writeRawData(reinterpret_cast<const char*>(z.frei), 8);
    schreibe(d, z.teile);
}

void lies(QDataStream& d, SRohStufenzeit& z)
{
    d.readRawData(reinterpret_cast<char*>(z.frei), 8);
    lies(d, z.teile);
}

// The order of these calls is the file format. Any change here needs the same change in the
// reading overload below, or every later field shifts.
void schreibe(QDataStream& d, const SRohSatz& s)
{
    d << s.id;
    schreibe(d, s.evu);
    schreibe(d, s.netz);
    schreibe(d, s.schluessel);
    d << s.jahr;
    schreibe(d, s.bemerkung);
    schreibe(d, s.letzter);
    schreibe(d, s.erster);
    schreibe(d, s.letzte_aenderung.teile);
    schreibe(d, s.erste_aenderung.teile);
    schreibe(d, s.codes);
    schreibe(d, s.nummer);
    schreibe(d, s.beginn.teile);
    // The count goes ahead of the elements so that the reader can size its vector before filling
    // it.
    d << static_cast<quint32>(s.orte.size());
    for (const SRohOrt& o : s.orte) {
        d << o.ltg << o.t1 << o.t2 << o.t3 << o.ausfallart << o.ausdauer << o.schaden;
        schreibe(d, o.name);
        schreibe(d, o.kennung);
        d << o.ursache;
    }
    schreibe(d, s.frei);
    d << static_cast<quint32>(s.stufen.size());
    for (const SRohStufe& v : s.stufen) {
        schreibe(d, v.beginn);
        schreibe(d, v.ende);
        d << v.wirkleistung << v.scheinleistung << v.kunden << v.stationen << v.mwmin << v.mvamin << v.kundenmin
          << v.stationenmin;
        schreibe(d, v.sttext);
        schreibe(d, v.stkennung);
        d << v.vutyp << v.berechnet << v.relevant;
    }
    d << s.frei2 << s.relevant;
    schreibe(d, s.natur);
    schreibe(d, s.leitsystem);
    d << s.pruefstatus << s.gruppiert << s.hoehere_gewalt;
}

// Mirrors the writer field by field. The target may already hold a record from an earlier run:
// every field is overwritten and resize adjusts the two vectors, so nothing old remains and their
// storage can be reused.
void lies(QDataStream& d, SRohSatz& s)
{
    d >> s.id;
    lies(d, s.evu);
    lies(d, s.netz);
    lies(d, s.schluessel);
    d >> s.jahr;
    lies(d, s.bemerkung);
    lies(d, s.letzter);
    lies(d, s.erster);
    lies(d, s.letzte_aenderung.teile);
    lies(d, s.erste_aenderung.teile);
    lies(d, s.codes);
    lies(d, s.nummer);
    lies(d, s.beginn.teile);
    quint32 n = 0;
    d >> n;
    s.orte.resize(n);
    for (SRohOrt& o : s.orte) {
        d >> o.ltg >> o.t1 >> o.t2 >> o.t3 >> o.ausfallart >> o.ausdauer >> o.schaden;
        lies(d, o.name);
        lies(d, o.kennung);
        d >> o.ursache;
    }
    lies(d, s.frei);
    d >> n;
    s.stufen.resize(n);
    for (SRohStufe& v : s.stufen) {
        lies(d, v.beginn);
        lies(d, v.ende);
        d >> v.wirkleistung >> v.scheinleistung >> v.kunden >> v.stationen >> v.mwmin >> v.mvamin >> v.kundenmin >>
            v.stationenmin;
        lies(d, v.sttext);
        lies(d, v.stkennung);
        d >> v.vutyp >> v.berechnet >> v.relevant;
    }
    d >> s.frei2 >> s.relevant;
    lies(d, s.natur);
    lies(d, s.leitsystem);
    d >> s.pruefstatus >> s.gruppiert >> s.hoehere_gewalt;
}

// Must run before the first value on both the writing and the reading stream. QDataStream defaults
// to big-endian, where the integer 1 is 00 00 00 01 instead of 01 00 00 00; double precision keeps
// each double at eight bytes.
void bereite(QDataStream& d)
{
    d.setByteOrder(QDataStream::LittleEndian);
    d.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

bool schreibe_roh(const QString& pfad, const std::vector<SRohSatz>& saetze)
{
    // The same safe write as the system's: a temporary file synced and
    // renamed into place.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return false;
    QDataStream d(&datei);
    bereite(d);
    // Has to equal the version text the system writes, since the files are compared whole. The
    // header is 4 bytes of length, 5 of text and 4 of record count, so the first record starts at
    // byte 13.
    const QByteArray version("00015");
    d << static_cast<qint32>(version.size());
    d.writeRawData(version.constData(), version.size());
    d << static_cast<qint32>(saetze.size());
    for (const SRohSatz& s : saetze) schreibe(d, s);
    // The commit comes last and only after a good stream and flush; otherwise QSaveFile drops its
    // temporary file and an existing target stays as it was.
    return d.status() == QDataStream::Ok && datei.flush() && datei.commit();
}

// Reads the system's file as well as the bare one. The version bytes are read only to move past
// them, and n then takes the record count. A stream error status sticks, so one check after the
// last record is enough.
bool lies_roh(const QString& pfad, std::vector<SRohSatz>& saetze)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return false;
    QDataStream d(&datei);
    bereite(d);
    qint32 n = 0;
    d >> n;
    QByteArray version(n, '\0');
    d.readRawData(version.data(), n);
    d >> n;
    saetze.resize(static_cast<size_t>(n));
    for (SRohSatz& s : saetze) lies(d, s);
    return d.status() == QDataStream::Ok;
}

// ---- the system ----

// The records of the file through the reading constructor; empty with
// fehler set when the file does not read.
std::vector<std::unique_ptr<CStoerung>> lies_system(const QString& pfad, QString& fehler)
{
    std::vector<std::unique_ptr<CStoerung>> saetze;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("file not opened");
        return saetze;
    }
    QDataStream ein(&datei);
    binaerdatei::vorbereite(ein);
    try {
        const int32_t laenge = binaerdatei::lies_int32(ein, "bench");
        // The version is stored as text: "00015" becomes 15, which every record's constructor
        // receives.
        const unsigned version = binaerdatei::lies_bytes(ein, laenge, 255, "bench").toUInt();
        const int32_t anzahl = binaerdatei::lies_int32(ein, "bench");
        saetze.reserve(static_cast<size_t>(anzahl));
        // Each constructor takes its fields straight from the stream, so a record begins where the
        // one before it stopped.
        for (int32_t i = 0; i < anzahl; ++i) saetze.push_back(std::make_unique<CStoerung>(ein, version));
    } catch (const CQFehler& f) {
        // A record that fails midway discards those already read, so the caller gets either the
        // whole list or none.
        fehler = f.gib_text();
        saetze.clear();
    }
    return saetze;
}

// exportiere over the model's faults; the program's fault list is put back.
void exportiere_modell(const SModellStoerungen& u, const QString& pfad)
{
    // A copy of the pointers, because the model is const and swap needs a list it can change.
    // Between the two swaps it holds the program's own list.
    std::vector<CStoerung*> programm(u.stoerungen);
    programm.swap(gib_alle_stoerungen());
    exportiere(CQString(pfad));
    programm.swap(gib_alle_stoerungen());
}

QByteArray inhalt(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

void BinaerdateiSchreibenLesen(benchmark::State& state)
{
    const SModellStoerungen& u = gib_modell_stoerungen();
    if (!u.fehler.isEmpty()) {
        state.SkipWithError(u.fehler.toStdString().c_str());
        return;
    }
    const QString pfad_system = QDir::current().absoluteFilePath(QStringLiteral("stoerungen.dat"));
    const QString pfad_roh = QDir::current().absoluteFilePath(QStringLiteral("stoerungen_roh.dat"));
    // The plain structs hold what the system wrote.
    exportiere_modell(u, pfad_system);
    std::vector<SRohSatz> roh;
    // Filling the plain structs from the system's file gives both sides the same data to write.
    if (!lies_roh(pfad_system, roh) || roh.size() != u.stoerungen.size()) {
        state.SkipWithError("the plain structs do not read the file");
        return;
    }

    std::vector<std::unique_ptr<CStoerung>> gelesen;
    std::vector<SRohSatz> roh_gelesen;
    QString fehler;
    bool roh_ok = true;
    miss_paarweise(
        state, static_cast<std::int64_t>(u.stoerungen.size()),
        // The records of the last run freed.
        [&] { gelesen.clear(); },
        [&] {
            exportiere_modell(u, pfad_system);
            // fehler is set on failure and not reset on success, so an error in one run is still
            // there after later good runs.
            gelesen = lies_system(pfad_system, fehler);
        },
        [&] {
            // roh_ok stands last so that the work is done in every run, even after a failed one,
            // while a single false still persists to the check below.
            roh_ok = schreibe_roh(pfad_roh, roh) && lies_roh(pfad_roh, roh_gelesen) && roh_ok;
        });
    if (!fehler.isEmpty()) {
        state.SkipWithError(fehler.toStdString().c_str());
        return;
    }
    if (!roh_ok || gelesen.size() != u.stoerungen.size() || roh_gelesen.size() != u.stoerungen.size()) {
        state.SkipWithError("not every record was read");
        return;
    }
    // Equal bytes show that the bare loop writes every field the system does, without which the
    // two times would not be comparable.
    const QByteArray system_bytes = inhalt(pfad_system);
    if (system_bytes != inhalt(pfad_roh)) {
        state.SkipWithError("the bare file differs from the system's");
        return;
    }
    state.counters["faults"] = static_cast<double>(u.stoerungen.size());
    state.counters["file_mb"] = static_cast<double>(system_bytes.size()) / (1024.0 * 1024.0);
}

}  // namespace

// Some seconds a run: a few timed iterations after the warm-up.
BENCHMARK(BinaerdateiSchreibenLesen)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
