// An evaluation result of 100 000 rows x 20 columns (ORVESTA_BENCH_ZEILEN
// sets the rows; 2 000 in the small run): 8 text, 6 decimal (2 places), 4 whole-number and 2
// date-time columns, summed decimal and whole-number columns. The evaluation
// service runs in the program (kora_server's data pump and gRPC server on
// loopback), its evaluation hands out rows prepared once.
//   Csv   the result model filled through the evaluation service
//         (fuelle_modell) and exported as CSV file, against a bare loop
//         writing the same cells and sum row with QTextStream; the
//         benchmark fails unless both files hold the same bytes
//   Xlsx  the same filling and the export into a new workbook through the
//         Excel facade, against a bare loop writing the same cells with
//         libxlsxwriter directly; the benchmark fails unless both
//         workbooks, read back, hold the same cells (compared on the rows
//         that the workbook reader takes, 99 997 at most)
//   CsvModell, XlsxModell  the same without the service call: the model
//         filled from the evaluation's computed rows, then exported
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"

#include "O2_server_Zevav/cdatapump.h"
#include "O2_server_Zevav/grpcserver.h"

#include "evaluations/auswertungsfabrik.h"
#include "evaluations/cbasisauswertungabstraktion.h"
#include "evaluations/cbasisauswertungen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/shell/cqexceldatei.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ctablemodell.h"
#include "zevav/db/client_verbindung.h"

#include <xlsxwriter.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The constructor of CBenchAuswertung puts this number into aktuelle_auswertung, and umgebung()
// registers the factory's builder under it. The two must agree, or the service would not build
// this evaluation for the request.
constexpr int KLASSE = 4690;
constexpr int SPALTEN = 20;
// The three counts add up to 18, which leaves columns 18 and 19 of SPALTEN for the date-times.
// That remaining 2 is written out in the index arithmetic of the bare loops (r * 2, j < 2), so a
// change to a count here must be carried over there.
constexpr int TEXTE = 8, DEZIMAL = 6, GANZ = 4;

// Maps a column to its type number by position: 0 to 7 give 10, 8 to 13 give 6, 14 to 17 give 2,
// the last two give 16. daten() builds the cell from this number and werte_aus() reports it as the
// column type, so both follow the same layout. The bare loops rely on the groups standing in this
// order.
int spaltentyp(int j)
{
    if (j < TEXTE) return 10;
    if (j < TEXTE + DEZIMAL) return 6;
    if (j < TEXTE + DEZIMAL + GANZ) return 2;
    return 16;
}

int zeilenzahl()
{
    // atoi gives 0 for text that is no number, so an unset variable, "abc", "0" and negative
    // values fall through to the size of the benchmark run. "5000" gives 5000 rows.
    const char* text = std::getenv("ORVESTA_BENCH_ZEILEN");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : static_cast<int>(bench_groesse(100000, 2000));
}

// The rows, flattened (row r, column j at r * SPALTEN + j), and the same
// cells as typed arrays for the bare loops.
struct SDaten {
    int zeilen = 0;
    // Holds zeilen * SPALTEN values, row by row; the typed arrays below repeat the same cells,
    // each with its own row width. Row 3, column 5 is werte[65] but texte[29].
    QVector<QVariant> werte;
    std::vector<QString> texte;      // zeilen x TEXTE
    std::vector<double> dezimal;     // zeilen x DEZIMAL
    std::vector<int> ganz;           // zeilen x GANZ
    std::vector<QDateTime> zeiten;   // zeilen x 2
};

// Built on the first call and constant from then on, so the row count is fixed at that moment. The
// initialisation of a local static is thread-safe, which matters because evaluations built by the
// service read the same data.
const SDaten& daten()
{
    static SDaten d = [] {
        SDaten s;
        s.zeilen = zeilenzahl();
        const QDateTime basis(QDate(2025, 1, 1), QTime(0, 0, 0));
        s.werte.reserve(s.zeilen * SPALTEN);
        for (int r = 0; r < s.zeilen; ++r) {
            for (int j = 0; j < SPALTEN; ++j) {
                switch (spaltentyp(j)) {
                case 10: {
                    // The network number repeats after 997 rows: row 1000, column 3 gives "Netz 3
                    // Abschnitt 3".
                    const QString t = QStringLiteral("Netz %1 Abschnitt %2").arg(r % 997).arg(j);
                    s.texte.push_back(t);
                    s.werte << t;
                    break;
                }
                case 6: {
                    // Row 1234, column 9 gives 234 * 0.37 + 11.25 = 97.83. The value stays a plain
                    // double, so rounding to two places is left to the writers.
                    const double w = (r % 1000) * 0.37 + j * 1.25;
                    s.dezimal.push_back(w);
                    s.werte << w;
                    break;
                }
                case 2: {
                    // Keeps the numbers between 0 and 4999: row 1000, column 14 gives 7014 % 5000
                    // = 2014.
                    const int w = (r * 7 + j) % 5000;
                    s.ganz.push_back(w);
                    s.werte << w;
                    break;
                }
                default: {
                    // The cast comes before the multiplication, so a large row number is
                    // multiplied in 64 bits. Row 2, column 18 lies 122 + 18 = 140 seconds after
                    // the start, at 00:02:20.
                    const QDateTime t = basis.addSecs(static_cast<qint64>(r) * 61 + j);
                    s.zeiten.push_back(t);
                    s.werte << t;
                }
                }
            }
        }
        return s;
    }();
    return d;
}

// Rows the evaluation hands out (all of them unless a comparison asks for
// fewer); read by the evaluations the service builds too.
std::atomic<int> zeilen_grenze{-1};

int ausgegebene_zeilen()
{
    // Any negative limit stands for no limit, while 0 is a real one and gives an empty result. A
    // limit above the prepared rows is cut to their number, so mid() and the bare loops stay
    // inside the data.
    const int grenze = zeilen_grenze.load();
    return grenze >= 0 ? std::min(grenze, daten().zeilen) : daten().zeilen;
}

// Evaluation whose computation merely hands out the prepared rows, so that the benchmark measures
// the transport, the model and the export. One object belongs to SSystem, and the factory creates
// others for the service; they share daten() and zeilen_grenze, but each has its own row position.
class CBenchAuswertung : public CBasisAuswertungen {
public:
    CBenchAuswertung() : CBasisAuswertungen(nullptr, CQString()) { aktuelle_auswertung = KLASSE; }
    CQString gib_blattname() override { return CQString("Ergebnis"); }
    bool werte_aus(bool) override
    {
        // The columns are appended below, so the lists must be emptied first: the same object may
        // be evaluated repeatedly, and a second run would otherwise describe 40 columns.
        name_vector.clear();
        info_vector.clear();
        type_vector.clear();
        precision_vector.clear();
        bsumme_vector.clear();
        farb_vector.clear();
        for (int j = 0; j < SPALTEN; ++j) {
            name_vector << CQString(QStringLiteral("Spalte %1").arg(j));
            info_vector << CQString();
            type_vector << spaltentyp(j);
            precision_vector << (spaltentyp(j) == 6 ? 2 : 0);
            // Decimal and whole-number columns are summed, texts and date-times are not. The sum
            // rows of the bare loops fill the same ten columns.
            bsumme_vector << (spaltentyp(j) == 6 || spaltentyp(j) == 2);
            farb_vector << -1;
        }
        num_of_colums = SPALTEN;
        num_of_rows = ausgegebene_zeilen();
        start_summe_col = 0;
        // With all rows the QVector is taken over by implicit sharing, without copying cells.
        // Under a smaller limit mid() copies the leading rows: 99 997 rows make 1 999 940 values.
        // num_of_rows is set before this and must match the length.
        value_vector = num_of_rows == daten().zeilen ? daten().werte : daten().werte.mid(0, num_of_rows * SPALTEN);
        return true;
    }
    // Starts the walk over the rows and must come before naechste_zeile(), which counts on from
    // act_row. With three rows the calls give true here, then true, true, false; an empty result
    // gives false at once.
    bool erste_zeile() override
    {
        act_row = 0;
        return num_of_rows > 0;
    }
    bool naechste_zeile() override { return ++act_row < num_of_rows; }
    QVariant gib_wert(int j) override
    {
        // The result is flat, so j must be below SPALTEN: column 20 of row 0 would already be the
        // first cell of row 1. Beyond the last row an invalid QVariant comes back.
        const int i = act_row * SPALTEN + j;
        return i < value_vector.size() ? value_vector[i] : QVariant();
    }
};

// kora_server's services in the program, the client pointed at them.
struct SUmgebung {
    // The server is given a raw pointer to the pump. Members are destroyed in reverse order, so
    // the pump has to be declared before the server.
    std::unique_ptr<CDataPump> pumpe;
    std::unique_ptr<GRPCServer> server;
    QTemporaryDir ordner;
    std::string fehler;
};

// Sets everything up on the first call and returns the same object afterwards. If the server does
// not start, setup ends early with fehler filled, which is why the benchmarks look at fehler
// before they touch anything else. The order counts: the server must run before its port can go
// into the client settings, and these must be set before the client connection is used for a
// session id.
SUmgebung& umgebung()
{
    static SUmgebung* u = [] {
        auto* s = new SUmgebung;
        registriere_anwendung_einstellungen();
        registriere_excel_ausgabe();
        // bare_csv() has ';' and the decimal point written into its code. The two session settings
        // bring the system's export to the same form, which the byte comparison in BM_Csv needs.
        gib_sv_csv_separator().setze_qwert(CQString(";"));
        gib_sv_csv_dezimalpunkt().setze_wert(E_JA);
        setze_mit_benutzerverwaltung(false);
        s->pumpe = std::make_unique<CDataPump>();
        // Port 0 lets the operating system choose a free port; gib_port() then supplies the real
        // one for the client settings below.
        SServerAdresse adresse{"127.0.0.1", 0};
        // 512 MiB, 536 870 912 bytes. A full result exceeds gRPC's default receive limit of 4 MB,
        // so the server gets this size here and the client the same one through OV2-Max-Nachricht;
        // both must be raised together.
        adresse.max_nachricht = 512 * 1024 * 1024;
        s->server = std::make_unique<GRPCServer>(s->pumpe.get(), adresse);
        if (!s->server->ist_gestartet()) {
            s->fehler = s->server->gib_fehler();
            return s;
        }
        QMap<QString, QString> einstellungen;
        einstellungen.insert(QStringLiteral("OV2-Host"), QStringLiteral("127.0.0.1"));
        einstellungen.insert(QStringLiteral("OV2-Port"), QString::number(s->server->gib_port()));
        einstellungen.insert(QStringLiteral("OV2-Max-Nachricht"), QString::number(512 * 1024 * 1024));
        CClientVerbindung::setze_einstellungen_fuer_test(einstellungen);
        // The client's new session id is handed to the pump before the pump creates its test
        // session, so that both sides work under the same id.
        const std::string id = CClientVerbindung::gib_instanz().neue_session_id();
        CDataPump::setze_testsession_id(id);
        s->pumpe->lege_testsession_an();
        // The builder ignores the session and returns a new object per call, owned by the caller.
        // Row position and column lists are therefore not shared between requests or with the
        // evaluation in SSystem.
        CAuswertungsfabrik::registriere(KLASSE, [](const SAuswertungsSitzung&) {
            return std::unique_ptr<CBasisAuswertungen>(new CBenchAuswertung);
        });
        return s;
    }();
    return *u;
}

QString pfad(const char* name) { return umgebung().ordner.filePath(QString::fromLatin1(name)); }

// ---- the bare limits ----

void bare_csv(const QString& datei)
{
    const SDaten& d = daten();
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    QTextStream s(&f);
    // Encoding and byte order mark must be set before the first write, because the mark goes out
    // at the start of the stream. The comparison covers it too, so the file has to begin with the
    // same bytes as the system's export.
    s.setCodec("UTF-8");
    s.setGenerateByteOrderMark(true);
    for (int j = 0; j < SPALTEN; ++j) s << (j ? ";" : "") << "Spalte " << j;
    s << '\n';
    double summe_dezimal[DEZIMAL] = {};
    // long long, since a column averages about 2500 per row and its sum would leave the int range
    // near 860 000 rows, a count that ORVESTA_BENCH_ZEILEN can ask for.
    long long summe_ganz[GANZ] = {};
    const QString format = QStringLiteral("dd.MM.yyyy hh:mm:ss");
    for (int r = 0; r < d.zeilen; ++r) {
        for (int j = 0; j < TEXTE; ++j) s << d.texte[static_cast<size_t>(r * TEXTE + j)] << ';';
        for (int j = 0; j < DEZIMAL; ++j) {
            const double w = d.dezimal[static_cast<size_t>(r * DEZIMAL + j)];
            summe_dezimal[j] += w;
            // The sum above takes the unrounded value and only the text is rounded, so the sum row
            // can differ from the sum of the printed cells.
            s << QString::number(w, 'f', 2) << ';';
        }
        for (int j = 0; j < GANZ; ++j) {
            const int w = d.ganz[static_cast<size_t>(r * GANZ + j)];
            summe_ganz[j] += w;
            s << QString::number(w) << ';';
        }
        // The last column ends the line without a separator, so a row holds 19 semicolons for 20
        // columns.
        s << d.zeiten[static_cast<size_t>(r * 2)].toString(format) << ';'
          << d.zeiten[static_cast<size_t>(r * 2 + 1)].toString(format) << '\n';
    }
    // The sum row keeps the column layout: eight empty text fields, six decimal sums, four
    // whole-number sums, and the final semicolon stands between the two empty date-time fields.
    // That makes 19 separators, as in the data rows.
    for (int j = 0; j < TEXTE; ++j) s << ';';
    for (int j = 0; j < DEZIMAL; ++j) s << QString::number(summe_dezimal[j], 'f', 2) << ';';
    for (int j = 0; j < GANZ; ++j) s << QString::number(static_cast<double>(summe_ganz[j]), 'f', 0) << ';';
    s << ";\n";
}

// Writes the header into sheet row 0, the data from row 1 and the sums into row zeilen + 1. The
// row count is a parameter because the comparison runs on the limited result and the measurement
// on all rows.
void bare_xlsx(const QString& datei, int zeilen)
{
    const SDaten& d = daten();
    lxw_workbook* mappe = workbook_new(QFile::encodeName(datei).constData());
    if (mappe == nullptr) return;
    lxw_worksheet* blatt = workbook_add_worksheet(mappe, "Ergebnis");
    for (int j = 0; j < SPALTEN; ++j)
        worksheet_write_string(blatt, 0, static_cast<lxw_col_t>(j),
                               QStringLiteral("Spalte %1").arg(j).toUtf8().constData(), nullptr);
    double summe_dezimal[DEZIMAL] = {};
    long long summe_ganz[GANZ] = {};
    const QString format = QStringLiteral("dd.MM.yyyy hh:mm:ss");
    lxw_row_t zeile = 1;
    for (int r = 0; r < zeilen; ++r, ++zeile) {
        lxw_col_t c = 0;
        for (int j = 0; j < TEXTE; ++j, ++c)
            worksheet_write_string(blatt, zeile, c, d.texte[static_cast<size_t>(r * TEXTE + j)].toUtf8().constData(),
                                   nullptr);
        for (int j = 0; j < DEZIMAL; ++j, ++c) {
            const double w = d.dezimal[static_cast<size_t>(r * DEZIMAL + j)];
            summe_dezimal[j] += w;
            worksheet_write_number(blatt, zeile, c, w, nullptr);
        }
        for (int j = 0; j < GANZ; ++j, ++c) {
            const int w = d.ganz[static_cast<size_t>(r * GANZ + j)];
            summe_ganz[j] += w;
            // Whole numbers and date-times are stored as text cells, decimals as numbers.
            // zellen_unterschied() compares the kind of a cell as well as its value, so a change
            // of cell type here must match what the Excel facade writes.
            worksheet_write_string(blatt, zeile, c, QString::number(w).toUtf8().constData(), nullptr);
        }
        for (int j = 0; j < 2; ++j, ++c)
            worksheet_write_string(blatt, zeile, c,
                                   d.zeiten[static_cast<size_t>(r * 2 + j)].toString(format).toUtf8().constData(),
                                   nullptr);
    }
    // zeile has moved on past the last data row, so the sums land directly below it; with no rows
    // they would stand under the header.
    for (int j = 0; j < DEZIMAL; ++j)
        worksheet_write_number(blatt, zeile, static_cast<lxw_col_t>(TEXTE + j), summe_dezimal[j], nullptr);
    for (int j = 0; j < GANZ; ++j)
        worksheet_write_string(blatt, zeile, static_cast<lxw_col_t>(TEXTE + DEZIMAL + j),
                               QString::number(static_cast<double>(summe_ganz[j]), 'f', 0).toUtf8().constData(),
                               nullptr);
    // libxlsxwriter assembles and writes the file in this call and frees the workbook, so mappe
    // and blatt must not be used afterwards.
    workbook_close(mappe);
}

// ---- the system ----

class CBenchAbstraktion : public CBasisAuswertungAbstraktion {
public:
    using CBasisAuswertungAbstraktion::uebernimm_ergebnis;
};

// The system's side of the measurement: one evaluation, and the abstraction that fills the result
// model from it and exports it. It is kept over all rounds of a benchmark, so that the runs
// without the service can use the rows an earlier run left in the evaluation.
struct SSystem {
    CBenchAuswertung auswertung;
    CBenchAbstraktion abstraktion;
    // The abstraction receives the address of the sibling member. auswertung is therefore declared
    // first and outlives it, and a copied SSystem would still point at the evaluation of the
    // original.
    SSystem() { abstraktion.setze_auswertung(&auswertung); }
    bool fuelle_und_exportiere(const char* format, const QString& datei, std::string& fehler, bool mit_dienst = true)
    {
        // With the service, fuelle_modell() requests the result; without it, uebernimm_ergebnis()
        // takes over the rows the evaluation already holds. The second way therefore needs an
        // earlier successful run with the service on the same object.
        if (!(mit_dienst ? abstraktion.fuelle_modell(0) : abstraktion.uebernimm_ergebnis())) {
            fehler = "fuelle_modell gescheitert";
            return false;
        }
        CQString text;
        // The export reports through text: empty means success, anything else is the message
        // handed on in fehler. A successful run thus also clears an older message.
        abstraktion.exportiere(text, false, CQString(), CQString(format), CQString(datei), CQString(), false);
        fehler = text.toStdString();
        return text.isEmpty();
    }
};

QByteArray inhalt(const QString& datei)
{
    QFile f(datei);
    // A file that cannot be opened gives the same empty array as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first cell where the sheets of two workbooks differ (value and kind),
// empty when they hold the same cells.
std::string zellen_unterschied(const QString& datei_a, const QString& datei_b)
{
    std::vector<CQExcelDatei::CBlatt> a, b;
    QString fehler;
    if (!CQExcelDatei::lese_mappe(datei_a, a, fehler) || !CQExcelDatei::lese_mappe(datei_b, b, fehler))
        return "a workbook cannot be read back: " + fehler.toStdString();
    // Returns a pointer into the list passed in, so a and b have to stay unchanged while the two
    // sheets are compared.
    auto blatt = [](const std::vector<CQExcelDatei::CBlatt>& mappe) -> const CQExcelDatei::CBlatt* {
        for (const CQExcelDatei::CBlatt& b : mappe)
            if (b.name == QLatin1String("Ergebnis")) return &b;
        return nullptr;
    };
    const CQExcelDatei::CBlatt* blatt_a = blatt(a);
    const CQExcelDatei::CBlatt* blatt_b = blatt(b);
    if (!blatt_a || !blatt_b) return "a workbook has no sheet Ergebnis";
    const CQExcelDatei::CZellen& x = blatt_a->zellen;
    const CQExcelDatei::CZellen& y = blatt_b->zellen;
    // Keeps two equally incomplete workbooks from passing as equal. Header and data rows must be
    // there in full, for 2000 rows 2001 * 20 = 40 020 cells; the sum row is not counted, since it
    // does not fill every column. The row limit must still be in force during this call.
    if (x.size() < static_cast<size_t>(SPALTEN) * static_cast<size_t>(ausgegebene_zeilen() + 1))
        return "the sheet holds fewer cells than the result";
    // Walks both cell maps in step, which works because they are ordered by position. The loop
    // goes on while either side has cells, and the check inside returns as soon as one side ends
    // or the positions differ, so neither iterator is advanced past its end.
    for (auto i = x.begin(), j = y.begin(); i != x.end() || j != y.end(); ++i, ++j) {
        if (i == x.end() || j == y.end() || i->first != j->first) {
            const auto& ort = i == x.end() ? j->first : i->first;
            return "cell " + std::to_string(ort.first) + "/" + std::to_string(ort.second) + " is in one workbook only";
        }
        const QVariant& v = i->second.wert;
        const QVariant& w = j->second.wert;
        // The types are compared first because QVariant may convert before comparing: the text
        // "2014" and the number 2014 could otherwise count as equal.
        if (v.userType() != w.userType() || v != w)
            return "cell " + std::to_string(i->first.first) + "/" + std::to_string(i->first.second) + ": " +
                   v.toString().toStdString() + " against " + w.toString().toStdString();
    }
    return {};
}

void BM_Csv(benchmark::State& state, bool mit_dienst)
{
    if (!umgebung().fehler.empty()) {
        state.SkipWithError(umgebung().fehler.c_str());
        return;
    }
    SSystem system;
    const QString datei_system = pfad("system.csv");
    const QString datei_bare = pfad("bare.csv");
    std::string fehler;
    // The first run always asks the service (the evaluation then holds its rows).
    if (!system.fuelle_und_exportiere("csv", datei_system, fehler)) {
        state.SkipWithError(fehler.c_str());
        return;
    }
    bare_csv(datei_bare);
    // Checked once before the measurement, over the complete files, so byte order mark, header and
    // sum row are included.
    if (inhalt(datei_system) != inhalt(datei_bare)) {
        state.SkipWithError("system and bare CSV files differ");
        return;
    }
    // Both sides overwrite their own file in each round. With mit_dienst false the system's side
    // starts from the rows that the run above left in the evaluation.
    miss_paarweise(
        state, daten().zeilen, [&] { system.fuelle_und_exportiere("csv", datei_system, fehler, mit_dienst); },
        [&] { bare_csv(datei_bare); });
}
// Both variants share one function and differ in the flag alone. The reported time is the one set
// by hand, as UseManualTime demands, and the number of rounds is fixed at four.
BENCHMARK_CAPTURE(BM_Csv, mit_dienst, true)
    ->Name("Auswertung/Csv")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK_CAPTURE(BM_Csv, ohne_dienst, false)
    ->Name("Auswertung/CsvModell")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_Xlsx(benchmark::State& state, bool mit_dienst)
{
    if (!umgebung().fehler.empty()) {
        state.SkipWithError(umgebung().fehler.c_str());
        return;
    }
    SSystem system;
    const QString datei_system = pfad("system.xlsx");
    const QString datei_bare = pfad("bare.xlsx");
    std::string fehler;
    // Each export writes a new workbook.
    auto vorbereiten = [&] { QFile::remove(datei_system); };
    vorbereiten();
    // Compared on the first rows that the workbook reader takes (2 000 000
    // cells), then filled again with all rows.
    zeilen_grenze = std::min(daten().zeilen, 1999999 / SPALTEN - 2);
    // The limit works out as 1 999 999 / 20 = 99 999 in whole numbers, less 2 for the header and
    // sum rows, so 99 997 data rows. Together that is 99 999 rows or 1 999 980 cells, just below
    // the reader's bound. A smaller data set is compared completely.
    const bool verglichen = system.fuelle_und_exportiere("xlsx", datei_system, fehler);
    if (verglichen) {
        bare_xlsx(datei_bare, ausgegebene_zeilen());
        fehler = zellen_unterschied(datei_system, datei_bare);
        if (!fehler.empty()) fehler = "system and bare workbooks differ: " + fehler;
    }
    // The limit is global and would also shorten the results of later benchmarks, so it is lifted
    // before any return. This has to come after the comparison, which asks ausgegebene_zeilen()
    // for the expected size.
    zeilen_grenze = -1;
    vorbereiten();
    // This run is needed for the variant without the service as well: it replaces the shortened
    // result in the evaluation by all rows, which the measured rounds then export. It is skipped
    // when the comparison has already failed, so the first message is kept.
    if (fehler.empty() && !system.fuelle_und_exportiere("xlsx", datei_system, fehler) && fehler.empty())
        fehler = "the export failed";
    if (!fehler.empty()) {
        state.SkipWithError(fehler.c_str());
        return;
    }
    // The removal of the old workbook is passed as a separate preparation step and is not part of
    // either measured function. The bare side writes daten().zeilen rows, the same number the
    // system exports once the limit is lifted.
    miss_paarweise(
        state, daten().zeilen, vorbereiten,
        [&] { system.fuelle_und_exportiere("xlsx", datei_system, fehler, mit_dienst); },
        [&] { bare_xlsx(datei_bare, daten().zeilen); });
}
BENCHMARK_CAPTURE(BM_Xlsx, mit_dienst, true)
    ->Name("Auswertung/Xlsx")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Xlsx, ohne_dienst, false)
    ->Name("Auswertung/XlsxModell")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
