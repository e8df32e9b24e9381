// The run of the concession report: file name and place, the workbook, the
// overview and the three key-figure sheets; the fault sheets are in
// konzessionsbericht_jahresblatt.cpp.
#include "zevav/evaluations/konzessionsbericht.h"

#include "foundation/core/fangen.h"
#include "foundation/core/nichtgesetzt.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/evaluations/cvadro_konzessionwiz.h"
#include "zevav/evaluations/gebietsanteile.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/netzbetreiber.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryFile>

#include <optional>
#include <vector>

using disqual_regional::SRegionalsatz;

namespace {

// Looks the text up under the one context that the QT_TRANSLATE_NOOP entries below also name; a
// literal marked with another context would not be found here and would come out untranslated.
QString tr_k(const char* text) { return QCoreApplication::translate("erstelle_konzessionsbericht", text); }

// Size shared by the row table, the yearly figures and the sums. Index i stands for sheet row i +
// 4 in all three, so they must grow together.
constexpr int kFigurzeilen = 7;

// Rows 4 to 10: label and concession classes (804 in row 5 only with
// force majeure on).
struct SFigurzeile {
    int zeile;
    // QT_TRANSLATE_NOOP only marks the literal; the translation happens in schreibe_kopf(), when
    // the label is written.
    const char* label;
    // Rows 6 to 9 split up the classes of row 5, one class each. Row 5 is still calculated on its
    // own from all its classes and not added up from those rows.
    std::vector<uint32_t> klassen;
};
const SFigurzeile kZeilen[kFigurzeilen] = {
    {4, QT_TRANSLATE_NOOP("erstelle_konzessionsbericht", "Geplante Ausfallzeiten:"), {806, 805}},
    {5, QT_TRANSLATE_NOOP("erstelle_konzessionsbericht", "Ungeplante Ausfallzeiten:"), {800, 801, 802, 803}},
    {6, QT_TRANSLATE_NOOP("erstelle_konzessionsbericht", "Anteil Atmosphärische Einwirkung:"), {800}},
    {7, QT_TRANSLATE_NOOP("erstelle_konzessionsbericht", "Anteil Fremde Einwirkungen:"), {801}},
    {8, QT_TRANSLATE_NOOP("erstelle_konzessionsbericht", "Anteil Rückwirkungsstörungen:"), {803}},
    {9, QT_TRANSLATE_NOOP("erstelle_konzessionsbericht", "Anteil Zuständigkeit des Netzbetreibers:"), {802}},
    {10, QT_TRANSLATE_NOOP("erstelle_konzessionsbericht", "Anteil Höhere Gewalt:"), {804}},
};

// What the three key-figure sheets pass on per report year.
struct SJahreswerte {
    // Starts at zero, so a year without a record passes zeros on to the combined sheet.
    double figuren[kFigurzeilen] = {};
    // Unset when the year has no record or the record no value.
    uint32_t kunden = NICHT_GESETZT_U;
    // Set only by the medium-voltage pass, the count above only by the low-voltage pass; the
    // combined sheet reads both.
    double leistung = NICHT_GESETZT_D;
};

// Path separators, drive and wildcard characters and control characters
// become "_".
QString ohne_pfadzeichen(const QString& teil)
{
    // Works on a copy and swaps character for character, so the length stays the same: "A/B:1"
    // becomes "A_B_1".
    QString r = teil;
    for (QChar& c : r)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return r;
}

QString jahrestext(const SKonzessionsauftrag& a)
{
    // 2020 to 2020 gives "2020", 2020 to 2022 gives "2020-2022". The end year must already be
    // corrected, which both callers' sides do before.
    QString t = QString::number(a.von_jahr);
    if (a.bis_jahr != a.von_jahr) t += QLatin1Char('-') + QString::number(a.bis_jahr);
    return t;
}

bool leistung_gesetzt(const SRegionalsatz& r)
{
    // One set value of the three is enough. Without this test a record with no power at all would
    // be asked for a sum instead of leaving its cell empty.
    return r.sr_on != NICHT_GESETZT_D || r.sr_lv != NICHT_GESETZT_D || r.sr_wv != NICHT_GESETZT_D;
}

// Carries one run from the choices to the finished file. The constructor collects one record per
// report year, fuehre_aus() then builds the workbook; the object is meant for a single run, since
// the figures of one sheet are kept for a later one.
class CKonzessionslauf {
public:
    CKonzessionslauf(const SKonzessionsauftrag& auftrag, const SRegionalsatz& gemeinde)
        : fa(auftrag), fgemeinde(gemeinde)
    {
        // An end before the start is reduced to the start year. This also guarantees at least one
        // year, and with it a divisor above zero for the averages.
        if (fa.bis_jahr < fa.von_jahr) fa.bis_jahr = fa.von_jahr;
        // Both values go in with one arg() call, so a percent sign in the name is not taken for a
        // place marker.
        ftitel = CQString(QStringLiteral("%1 (%2)").arg(gemeinde.bezeichnung, gemeinde.nummer));
        for (int jahr = fa.von_jahr; jahr <= fa.bis_jahr; ++jahr) {
            // The record is looked up anew for each year by its number. A year without one still
            // takes its place in the vector, so that index k keeps meaning von_jahr + k.
            fsaetze.push_back(gebietsanteile::gib_gemeinde_des_jahres(jahr, gemeinde.nummer));
            if (!fsaetze.back())
                CQCat::gib_instanz()->info(CQString(tr_k("Gemeinde %1 hat im Jahr %2 keinen Datensatz: Kennzahlen 0")
                                                        .arg(QString(ftitel))
                                                        .arg(jahr)));
        }
        fwerte.resize(fsaetze.size());
    }

    CQString fuehre_aus();

private:
    // Logs the text and shows it to the user.
    void melde_fehler(const QString& text);
    // For errors that are already in the log; melde_fehler() does both.
    void zeige_fehler(const QString& text);
    bool blatt(CQExcel& excel, const QString& name);
    void schreibe_uebersicht(CQExcel& excel);
    void schreibe_kopf(CQExcel& excel, const QString& spannung);
    void schreibe_figuren(CQExcel& excel, int art);

    // An own copy, because the constructor may correct the end year.
    SKonzessionsauftrag fa;
    SRegionalsatz fgemeinde;
    CQString ftitel;
    // Set at the start of fuehre_aus(); the error texts of blatt() rely on it.
    QString fpfad;
    std::vector<std::optional<SRegionalsatz>> fsaetze;
    // One entry per record in fsaetze, with the same index.
    std::vector<SJahreswerte> fwerte;
};

void CKonzessionslauf::melde_fehler(const QString& text)
{
    CQCat::gib_instanz()->error(CQString(text));
    zeige_fehler(text);
}

void CKonzessionslauf::zeige_fehler(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, gib_programmname(), text, QMessageBox::NoButton, gib_hauptwidget());
    box.addButton(tr_k("Ok"), QMessageBox::AcceptRole);
    box.exec();
}

bool CKonzessionslauf::blatt(CQExcel& excel, const QString& name)
{
    // Creating and selecting are separate steps. The writing calls name only row and column, so
    // the selected sheet decides where the values land. A false return has already been reported;
    // the caller only has to close Excel and leave.
    if (!excel.neues_blatt(CQString(name))) {
        melde_fehler(QString(excel.gib_fehlertext()) + QLatin1Char('\n') +
                     tr_k("Fehler beim Erzeugen des Blattnamens %1 von Exceltabelle %2").arg(name, fpfad));
        return false;
    }
    if (!excel.setze_blatt(CQString(name))) {
        melde_fehler(QString(excel.gib_fehlertext()) + QLatin1Char('\n') +
                     tr_k("Fehler beim Setzen des Blattnamens %1 von Exceltabelle %2").arg(name, fpfad));
        return false;
    }
    return true;
}

void CKonzessionslauf::schreibe_uebersicht(CQExcel& excel)
{
    excel.setze_wert(1, 1, CQString(tr_k("Netzbetreibernummer")));
    excel.setze_wert(1, 2, CQString(tr_k("Netzbetreibername")));
    excel.setze_wert(1, 3, CQString(tr_k("Gemeinde")));
    excel.setze_wert(2, 1, fa.evu);
    excel.setze_wert(2, 2, gib_katalogtext(fa.evu));
    excel.setze_wert(2, 3, ftitel);
}

void CKonzessionslauf::schreibe_kopf(CQExcel& excel, const QString& spannung)
{
    const int n = static_cast<int>(fsaetze.size());
    excel.setze_wert(1, 1, ftitel);
    excel.setze_wert(1, 2, CQString(spannung));
    excel.setze_wert(1, 3, CQString(tr_k("Nichtverfügbarkeit nach §52")));
    // The years start in column 2 and the average follows the last one. For 2020 to 2022 n is 3:
    // the years stand in columns 2, 3 and 4, the average in column 5. schreibe_figuren() uses the
    // same offsets.
    for (int k = 0; k < n; ++k) excel.setze_wert(3, k + 2, fa.von_jahr + k);
    excel.setze_wert(3, n + 2, CQString(tr_k("Durchschn.")));
    for (const SFigurzeile& z : kZeilen) excel.setze_wert(z.zeile, 1, CQString(tr_k(z.label)));
    excel.setze_wert(13, 1, CQString(tr_k("Herangezogene Netzdaten zur Berechnung der Ausfallzeiten:")));
    // Both labels appear on all three sheets, but the count is not filled in on the medium-voltage
    // sheet, nor the power on the low-voltage sheet.
    excel.setze_wert(14, 1, CQString(tr_k("Letztverbraucher")));
    excel.setze_wert(15, 1, CQString(tr_k("installierte Leistung (ONT + LVT)")));
}

// art 0 low voltage, 1 medium voltage, 2 both (the stored values).
void CKonzessionslauf::schreibe_figuren(CQExcel& excel, int art)
{
    // Must run with art 0, then 1, then 2: the first pass stores the year's figures, the second
    // adds to them and the third only reads them.
    const int n = static_cast<int>(fsaetze.size());
    double summen[kFigurzeilen] = {};
    for (int k = 0; k < n; ++k) {
        const std::optional<SRegionalsatz>& r = fsaetze[static_cast<size_t>(k)];
        SJahreswerte& w = fwerte[static_cast<size_t>(k)];
        const disqual_regional::SZeitfenster jahr = disqual_regional::gib_jahresfenster(fa.von_jahr + k);
        // Without a record the list is empty, and the calculation below is not reached for that
        // year.
        const gebietsanteile::Gebiete gemeinden = r ? gebietsanteile::Gebiete{*r} : gebietsanteile::Gebiete{};
        for (int i = 0; i < kFigurzeilen; ++i) {
            double figur = 0.0;
            if (art == 2) {
                // The combined sheet calculates nothing itself. A low-voltage figure of 3.5 and a
                // medium-voltage figure of 2.0 appear here as 5.5.
                figur = w.figuren[i];
            } else if (r) {
                // Copied because the table is constant and 804 is added only for this run.
                std::vector<uint32_t> klassen = kZeilen[i].klassen;
                // Row 10 shows class 804 in either case. With force majeure off, its value is
                // therefore not contained in row 5.
                if (kZeilen[i].zeile == 5 && fa.hoehere_gewalt) klassen.push_back(804);
                std::vector<CVersorgungsstufen*> stufen;
                for (uint32_t klasse : klassen) {
                    const std::vector<CVersorgungsstufen*> teil = art == 0
                                                                      ? gebietsanteile::gib_ns_versorgungsstufen(*r, klasse)
                                                                      : gebietsanteile::gib_ms_versorgungsstufen(*r, klasse);
                    // The stages of all classes of a row are gathered first and go into one
                    // calculation, not into one per class.
                    stufen.insert(stufen.end(), teil.begin(), teil.end());
                }
                // Pseudo loads count only on the medium-voltage sheet, whatever the choice of the
                // user; the low-voltage call always passes false.
                figur = gebietsanteile::berechne_nichtverfuegbarkeit(art == 0, gemeinden,
                                                                     gebietsanteile::als_basisstufen(stufen), jahr.von,
                                                                     jahr.bis, 9, 4, art == 1 && fa.pseudolasten);
            }
            // A year without a record gets a written 0 and not an empty cell, and it counts in the
            // average too.
            excel.setze_wert(kZeilen[i].zeile, k + 2, figur, 0u);
            summen[i] += figur;
            // The first pass assigns and the second adds; swapping the two passes would lose the
            // medium-voltage part.
            if (art == 0) w.figuren[i] = figur;
            if (art == 1) w.figuren[i] += figur;
        }
        if (art == 0 && r) w.kunden = gebietsanteile::gib_anzahl_letztverbraucher(*r);
        if (art == 1 && r && leistung_gesetzt(*r))
            w.leistung = gebietsanteile::gib_installierte_leistung(*r, 9, fa.pseudolasten);
        // An unset count or power stays an empty cell.
        if (art != 1 && w.kunden != NICHT_GESETZT_U) excel.setze_wert(14, k + 2, static_cast<int>(w.kunden));
        if (art != 0 && w.leistung != NICHT_GESETZT_D) excel.setze_wert(15, k + 2, w.leistung, 0u);
    }
    // Divides by all report years. Figures of 12, 0 for a year without a record, and 6 give 18 / 3
    // = 6.
    for (int i = 0; i < kFigurzeilen; ++i) excel.setze_wert(kZeilen[i].zeile, n + 2, summen[i] / n, 0u);
}

CQString CKonzessionslauf::fuehre_aus()
{
    const QDir verzeichnis = gib_arbeitsverzeichnis_dir();
    const QString name = bilde_konzessionsdateiname(fa, fgemeinde);
    fpfad = QDir::cleanPath(verzeichnis.absoluteFilePath(name));
    // The name must not lead out of the working directory. Both sides are cleaned first, since a
    // differently spelled path to the same directory would otherwise fail the comparison.
    if (QFileInfo(fpfad).absolutePath() != QDir::cleanPath(verzeichnis.absolutePath())) {
        melde_fehler(tr_k("Fehler beim Erzeugen der Exceltabelle %1").arg(fpfad));
        return CQString();
    }
    // Remembered until the end, because the old file is removed only if the user was asked about
    // it. The question comes before Excel is started, so a refusal leaves nothing to clean up.
    const bool ersetzen = QFileInfo::exists(fpfad);
    if (ersetzen) {
        QMessageBox box(QMessageBox::Question, gib_programmname(),
                        tr_k("Die Datei %1 existiert bereits. Soll sie ersetzt werden?").arg(fpfad),
                        QMessageBox::NoButton, gib_hauptwidget());
        QPushButton* ja = box.addButton(tr_k("Ja"), QMessageBox::YesRole);
        QPushButton* nein = box.addButton(tr_k("Nein"), QMessageBox::NoRole);
        // Enter and closing the box both mean no; only a click on the yes button replaces the
        // file.
        box.setDefaultButton(nein);
        box.setEscapeButton(nein);
        box.exec();
        if (box.clickedButton() != ja) {
            CQCat::gib_instanz()->info(CQString(tr_k("Datei %1 nicht ersetzt").arg(fpfad)));
            return CQString();
        }
    }

    CQExcel excel(false, false, false);
    if (excel.gib_modus() == 99) {
        const QString text = tr_k("Fehler beim Verbinden mit Excel: ");
        // The log gets heading and detail as two entries, the user one box with both. Hence
        // zeige_fehler() and not melde_fehler(), which would log the text again.
        CQCat::gib_instanz()->error(CQString(text));
        CQCat::gib_instanz()->error(excel.gib_fehlertext());
        zeige_fehler(text + QString(excel.gib_fehlertext()));
        return CQString();
    }
    // The workbook is made under a private name beside the target; it takes
    // the target's name only when complete. On every other way out the
    // temporary file goes with this object.
    QTemporaryFile neu(verzeichnis.absoluteFilePath(QStringLiteral(".konzession_XXXXXX.xlsx")));
    // Opening creates the file and settles its unique name. Closing it afterwards frees the handle
    // while name and automatic removal stay, so that Excel can save to that path.
    if (!neu.open()) {
        melde_fehler(neu.errorString() + QLatin1Char('\n') + tr_k("Fehler beim Erzeugen der Exceltabelle %1").arg(fpfad));
        return CQString();
    }
    neu.close();
    const QString uebersicht = tr_k("Übersicht");
    // The sheet is selected only if the workbook could be opened; either failure ends in the same
    // message.
    if (!excel.oeffne_mappe(CQString(), CQString(uebersicht)) || !excel.setze_blatt(CQString(uebersicht))) {
        melde_fehler(QString(excel.gib_fehlertext()) + QLatin1Char('\n') +
                     tr_k("Fehler beim Erzeugen der Exceltabelle %1").arg(fpfad));
        excel.schliessen(true, true);
        return CQString();
    }
    const QString erzeugt = tr_k("Exceltabelle %1 mit Blatt %2 erzeugt");
    CQCat::gib_instanz()->info(CQString(erzeugt.arg(fpfad, uebersicht)));
    schreibe_uebersicht(excel);

    const struct {
        const char* blatt;
        const char* spannung;
    } blaetter[] = {{"SAIDI NS", QT_TRANSLATE_NOOP("erstelle_konzessionsbericht", "Niederspannung")},
                    {"SAIDI MS", QT_TRANSLATE_NOOP("erstelle_konzessionsbericht", "Mittelspannung")},
                    {"SAIDI Gesamt", QT_TRANSLATE_NOOP("erstelle_konzessionsbericht", "NS + MS")}};
    // The loop index is the art passed to schreibe_figuren(), so the order of the table above is
    // binding.
    for (int art = 0; art < 3; ++art) {
        const QString name_blatt = QString::fromLatin1(blaetter[art].blatt);
        if (!blatt(excel, name_blatt)) {
            excel.schliessen(true, true);
            return CQString();
        }
        if (art == 0) CQCat::gib_instanz()->info(CQString(erzeugt.arg(fpfad, name_blatt)));
        schreibe_kopf(excel, tr_k(blaetter[art].spannung));
        schreibe_figuren(excel, art);
        if (art != 0) CQCat::gib_instanz()->info(CQString(erzeugt.arg(fpfad, name_blatt)));
    }
    for (int jahr = fa.von_jahr; jahr <= fa.bis_jahr; ++jahr) {
        const EJahresblatt e =
            schreibe_jahresblatt(excel, jahr, fgemeinde.nummer, fa.hoehere_gewalt, fa.pseudolasten);
        // The sheet function reports nothing itself but returns which step failed; the message is
        // chosen here, with the wording blatt() uses.
        if (e != EJahresblatt::ok) {
            const char* text = e == EJahresblatt::nicht_angelegt
                                   ? "Fehler beim Erzeugen des Blattnamens %1 von Exceltabelle %2"
                                   : "Fehler beim Setzen des Blattnamens %1 von Exceltabelle %2";
            melde_fehler(QString(excel.gib_fehlertext()) + QLatin1Char('\n') +
                         tr_k(text).arg(QString::number(jahr), fpfad));
            excel.schliessen(true, true);
            return CQString();
        }
    }
    // The last year sheet is still selected at this point; going back makes the overview the
    // current sheet when the workbook is saved.
    excel.setze_blatt(CQString(uebersicht));
    if (!excel.speichern_unter(CQString(neu.fileName()))) {
        melde_fehler(QString(excel.gib_fehlertext()) + QLatin1Char('\n') +
                     tr_k("Fehler beim Abspeichen der Exceltabelle %1").arg(fpfad));
        excel.schliessen(true, true);
        return CQString();
    }
    // QFile's rename does not replace an existing file, so the old one has to go first. It is
    // looked for again because it may have vanished while the sheets were written. A file that
    // appeared only in the meantime was never asked about: it is kept, and the rename below fails.
    if (ersetzen && QFileInfo::exists(fpfad) && !QFile::remove(fpfad)) {
        melde_fehler(tr_k("Fehler beim Löschen der Datei der Seriendruckfelder %1").arg(fpfad));
        excel.schliessen(true, true);
        return CQString();
    }
    if (!neu.rename(fpfad)) {
        melde_fehler(neu.errorString() + QLatin1Char('\n') + tr_k("Fehler beim Abspeichen der Exceltabelle %1").arg(fpfad));
        excel.schliessen(true, true);
        return CQString();
    }
    // After the rename the object stands for the finished report, and its destructor would delete
    // it without this call.
    neu.setAutoRemove(false);
    if (!fa.auto_ablage) {
        excel.zeige_excel();
        // The report is already in place, so a failure here is reported but the path is still
        // returned.
        if (!excel.schliessen(true, false)) melde_fehler(QString(excel.gib_fehlertext()));
    }
    return CQString(fpfad);
}

}  // namespace

CQString bilde_konzessionsdateiname(const SKonzessionsauftrag& auftrag, const SRegionalsatz& gemeinde)
{
    SKonzessionsauftrag a = auftrag;
    // Same correction as in the constructor, since this function can also be called with
    // uncorrected choices.
    if (a.bis_jahr < a.von_jahr) a.bis_jahr = a.von_jahr;
    // For 2020 to 2022, operator "X/Y", municipality "Adorf" with number "01", force majeure on
    // and pseudo loads off, this gives "2020-2022_X_Y_Adorf_01_mHG_oPL.xlsx".
    const QString name = jahrestext(a) + QLatin1Char('_') + ohne_pfadzeichen(a.evu) + QLatin1Char('_') +
                         ohne_pfadzeichen(gemeinde.bezeichnung) + QLatin1Char('_') + ohne_pfadzeichen(gemeinde.nummer) +
                         (a.hoehere_gewalt ? QStringLiteral("_mHG") : QStringLiteral("_oHG")) +
                         (a.pseudolasten ? QStringLiteral("_mPL") : QStringLiteral("_oPL")) + QStringLiteral(".xlsx");
    return CQString(name);
}

CQString erstelle_konzessionsbericht(const SKonzessionsauftrag& auftrag, const SRegionalsatz& gemeinde)
{
    // Years without a record are logged here already, before the question about an existing file.
    CKonzessionslauf lauf(auftrag, gemeinde);
    return lauf.fuehre_aus();
}

CQString erstelle_konzessionsbericht(CVADRO_KonzessionWiz& wizard, const SRegionalsatz& gemeinde)
{
    SKonzessionsauftrag a;
    a.von_jahr = wizard.gib_gewaehltes_jahr(true);
    a.bis_jahr = wizard.gib_gewaehltes_jahr(false);
    // Without a range the end year of the wizard is ignored, so the test below then depends on the
    // start year alone.
    if (!wizard.ist_zeitbereich()) a.bis_jahr = a.von_jahr;
    a.evu = wizard.gib_evu();
    a.hoehere_gewalt = wizard.gib_hoehere_gewalt();
    a.pseudolasten = wizard.gib_pseudolasten();
    a.auto_ablage = wizard.gib_auto_ablage();
    // A negative year counts as not chosen. The run ends before a record is read or a file
    // touched.
    if (a.von_jahr < 0 || a.bis_jahr < 0) {
        CQCat::gib_instanz()->error(CQString(tr_k("Kein Berichtsjahr gewählt")));
        return CQString();
    }
    return erstelle_konzessionsbericht(a, gemeinde);
}
