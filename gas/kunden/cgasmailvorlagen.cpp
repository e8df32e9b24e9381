/*
 * Turns gas mail templates into finished mail text. A template is read into lines, the directive
 * lines decide which of them count, and each remaining line has its dollar variables replaced
 * through a callback before the subject is cut out of the joined text. The callback is what ties
 * the text to a fault: the resolver at the end of the code tries fixed names first, then the code
 * table with its catalogues, then the plain column rule. A variable that none of these can resolve
 * is returned unchanged, so it stays readable in the mail.
 */
#include "gas/kunden/cgasmailvorlagen.h"

#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/ctablemodell.h"
#include "foundation/widgets/czeitvdn.h"

#include "evaluations/reports/xmlberichtvorlage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTextCodec>

namespace {

// The marker is searched for again after the variables of a line have been replaced, so the
// replacement has to leave it standing.
const QString BETREFF = QStringLiteral("$BETREFF[");

// Block n (0-based) of the packed comment; empty when missing.
QString gib_block(const CGasStoerung* stoerung, int n)
{
    if (!stoerung) return QString();
    // The split keeps empty parts, so an empty first block does not shift the second one to index
    // 0.
    const QStringList bloecke =
        QString(stoerung->gib_kommentar()).split(QString(CGasStoerung::gib_textblock_trenner()));
    return n < bloecke.size() ? bloecke.at(n) : QString();
}

// "%1", or "%L1" (the user's locale) when CSV numbers keep no decimal point.
QString gib_zahlformat()
{
    return gib_sv_csv_dezimalpunkt().gib_wert() == E_NEIN ? QStringLiteral("%L1") : QStringLiteral("%1");
}

// Six significant digits: 0.5 stays 0.5, while 1234567 becomes 1.23457e+06.
QString gib_zahltext(double wert) { return gib_zahlformat().arg(wert, 0, 'g', 6, QLatin1Char(' ')); }

// The code variables: the column read and the catalogue of its texts.
struct SGasCodevariable {
    const char* name;
    unsigned spalte;
    // True reads the column from the first damage record of the fault instead of the fault itself.
    bool im_schaden;
    const char* katalog;  // null: chosen by the fault
};

// A row with a null catalogue needs a matching case in gib_codekatalog; without one the catalogue
// name is empty.
const SGasCodevariable CODEVARIABLEN[] = {
    {"Xe_gs_s_meld_inhalt", e_gs_s_meld_inhalt, false, "Meldungsinhalt"},
    {"Xe_gs_s_eursache", e_gs_s_eursache, false, "Ereignisursache"},
    {"Xe_gs_s_a", e_gs_s_a, false, nullptr},
    {"Xe_gs_s_ua", e_gs_s_ua, false, "Unfallart"},
    {"Xe_gs_s_stoerort", e_gs_s_stoerort, false, "Stoerungsort"},
    {"Xe_gs_s_komp_armaturgr", e_gs_s_komp_armaturgr, false, "Armaturengruppe"},
    {"Xe_gs_s_komp_molchst", e_gs_s_komp_molchst, false, "Molchstation"},
    {"Xe_gs_s_komp_spei_typ", e_gs_s_komp_spei_typ, false, "Speicherart"},
    {"Xe_gs_s_komp_kunde_hausart", e_gs_s_komp_kunde_hausart, false, "Gebaeudeart"},
    {"Xe_gs_s_uus", e_gs_s_uus, false, nullptr},
    {"Xe_gs_s_uar", e_gs_s_uar, false, nullptr},
    {"Xe_gs_s_erstmeldung", e_gs_s_erstmeldung, false, "Erstmeldung"},
    {"Xe_gs_s_bauteil", e_gs_s_bauteil, false, "Bauteil"},
    {"Xe_gs_s_leckage", e_gs_s_leckage, false, "Leckagegroesse"},
    {"Xe_gs_s_dn", e_gs_s_dn, false, "Nominaldurchmesser"},
    {"Xe_gs_s_material", e_gs_s_material, false, "Material"},
    {"Xe_gs_s_bjahr", e_gs_s_bjahr, false, "Baujahr"},
    {"Xe_gs_s_mop", e_gs_s_mop, false, "MOP"},
    {"Xe_go_s_so", e_go_s_so, true, nullptr},
    {"Xe_go_s_su", e_go_s_su, true, nullptr},
    {"Xe_go_s_druck", e_go_s_druck, true, "Druckstufe_OE"},
};

// Reached only for rows without a fixed catalogue. Three of the names come from the fault itself,
// the two damage columns depend on the Austrian variant.
QString gib_codekatalog(const CGasStoerung& stoerung, unsigned spalte)
{
    const bool oe = ist_oesterreich_variante();
    switch (spalte) {
    case e_gs_s_a: return stoerung.gib_anlasskatalog_name();
    case e_gs_s_uus: return stoerung.gib_unfallursachenkatalog_name();
    case e_gs_s_uar: return stoerung.gib_anlagenartkatalog_name();
    case e_go_s_so: return oe ? QStringLiteral("Werkstoff_OE") : QStringLiteral("Schadensort");
    case e_go_s_su: return oe ? QStringLiteral("Grund_OE") : QStringLiteral("Schadensursache");
    default: return QString();
    }
}

// False when the name is no code variable of the table or its record is
// missing.
bool gib_codewert(const CGasStoerung& stoerung, const QString& name, QString& wert)
{
    for (const SGasCodevariable& v : CODEVARIABLEN) {
        if (name != QLatin1String(v.name)) continue;
        const CSektorDatensatz* satz = &stoerung;
        if (v.im_schaden) satz = stoerung.gib_ersten_schaden();
        if (!satz) return false;
        const QString katalog = v.katalog ? QString::fromLatin1(v.katalog) : gib_codekatalog(stoerung, v.spalte);
        // An unknown catalogue still counts as resolved and gives an empty text, so the variable
        // disappears; a missing damage record returns false above and the variable stays.
        const CGasInfoBasis* k = CGasInfoBasis::finde_katalog(CQString(katalog));
        wert = k ? QString(k->gib_text2_zu_text1(satz->gib_string(static_cast<int>(v.spalte)))) : QString();
        return true;
    }
    return false;
}

// Accepts a null record, so callers can pass the result of a record look-up directly.
bool hat_spalte(const CSektorDatensatz* satz, unsigned spalte)
{
    const CDBTabelle* tabelle = satz ? satz->gib_daten().gib_tabelle() : nullptr;
    return tabelle && tabelle->gib_datentyp(spalte) != GAS_NICHT_GESETZT;
}

// The column rule: the record of the column's table, the text by its type;
// false when the text stays.
bool gib_spaltenwert(const CGasStoerung& stoerung, const QString& name, QString& wert)
{
    const unsigned spalte = gib_gas_bezeichner_nummer(name);
    if (spalte == GAS_NICHT_GESETZT) return false;
    // The name prefix picks the record. With any other prefix the pointer stays null and
    // hat_spalte ends the look-up.
    const CSektorDatensatz* satz = nullptr;
    if (name.startsWith(QLatin1String("e_gs_")))
        satz = &stoerung;
    else if (name.startsWith(QLatin1String("e_go_")))
        satz = stoerung.gib_ersten_schaden();
    else if (name.startsWith(QLatin1String("e_gv_")))
        satz = stoerung.gib_versorgungsstufe(1);
    if (!hat_spalte(satz, spalte)) return false;
    const int s = static_cast<int>(spalte);
    // The table's type number decides which typed accessor is used; a type without a case leaves
    // the variable in the text.
    switch (satz->gib_daten().gib_tabelle()->gib_datentyp(spalte)) {
    case 1:
        wert = satz->gib_bool(s) ? QCoreApplication::translate("CGasXmlBericht", "Ja")
                                 : QCoreApplication::translate("CGasXmlBericht", "Nein");
        return true;
    case 4: wert = gib_zahltext(satz->gib_double(s, true)); return true;
    case 5:
        wert = gib_zahlformat().arg(static_cast<unsigned>(satz->gib_uint(s, true)), 0, 10, QLatin1Char(' '));
        return true;
    case 8: wert = gib_zahlformat().arg(satz->gib_int(s), 0, 10, QLatin1Char(' ')); return true;
    case 18: wert = satz->gib_string(s); return true;
    case 21: wert = satz->gib_zeit(s).gib_text_format(false, false, false); return true;
    default: return false;
    }
}

}  // namespace

// An empty callback puts each variable back as it was. With leer_als_nbsp an empty value still
// leaves a visible entity in the line.
QString ersetze_gas_variablen(const QString& zeile, const FGasVariablenwert& wert, bool leer_als_nbsp)
{
    return ersetze_dollarvariablen(
        zeile,
        [&](const QString& variable) {
            QString text = wert ? wert(variable) : variable;
            if (leer_als_nbsp && text.isEmpty()) text = QStringLiteral("&nbsp;");
            return text;
        },
        true);
}

// Directive lines never reach the output. For A, a, B, b, ENDIF a Stoerungsbericht gets only b,
// because IFSCHEMA_A starts skipping and IFSCHEMA_B ends it; the other kinds ignore both and get a
// and b.
SGasMailtext erzeuge_gas_mailtext(const QStringList& zeilen, EGasVorlagenart art, const FGasVariablenwert& wert)
{
    const bool mit_schema = art == EGasVorlagenart::Stoerungsbericht;
    SGasMailtext ergebnis;
    QString& text = ergebnis.text;
    bool auslassen = false;
    for (QString zeile : zeilen) {
        if (zeile.startsWith(QLatin1String("//"))) {
            if (zeile.startsWith(QLatin1String("//ENDIF"))) auslassen = false;
            if (mit_schema && zeile.startsWith(QLatin1String("//IFSCHEMA_A"))) auslassen = true;
            if (mit_schema && zeile.startsWith(QLatin1String("//IFSCHEMA_B"))) auslassen = false;
            continue;
        }
        if (auslassen) continue;
        // A line that is blank in the template is kept as a blank line, whereas one that becomes
        // empty through replacement is dropped below.
        if (zeile.isEmpty()) {
            text += QLatin1Char('\n');
            continue;
        }
        // Cuts what follows the last bracket, so "$BETREFF[Gas] x" becomes "$BETREFF[Gas]". The
        // removal further down expects the line end directly after the bracket.
        if (zeile.contains(BETREFF) && !zeile.endsWith(QLatin1Char(']'))) {
            const int ende = zeile.lastIndexOf(QLatin1Char(']'));
            if (ende >= 0) zeile.truncate(ende + 1);
        }
        zeile = ersetze_gas_variablen(zeile, wert, false);
        if (!zeile.isEmpty()) text += zeile + QLatin1Char('\n');
    }
    // The first marker in the whole text gives the subject. "$BETREFF[Gas 12]" has 16 characters;
    // minus the 9 of the marker and the closing bracket, 6 remain: "Gas 12".
    const int anfang = text.indexOf(BETREFF);
    const int ende = anfang < 0 ? -1 : text.indexOf(QLatin1Char(']'), anfang);
    if (ende >= 0) {
        const QString teil = text.mid(anfang, ende - anfang + 1);
        text.remove(teil + QLatin1Char('\n'));
        ergebnis.betreff = teil.mid(BETREFF.size(), teil.size() - BETREFF.size() - 1);
        // Tells an empty subject, "$BETREFF[]", from a template that has none.
        ergebnis.hat_betreff = true;
    }
    // Runs after the subject has been taken out, so it works on the body only.
    wandle_mail_entitaeten(text);
    return ergebnis;
}

// On failure the list is already cleared, so no lines of an earlier template remain in it.
bool lies_gas_mailvorlage(const QString& pfad, QStringList& zeilen)
{
    zeilen.clear();
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return false;
    const QByteArray inhalt = datei.readAll();
    // readAll can return partial data on an error, so the state of the file is checked as well.
    if (datei.error() != QFileDevice::NoError) return false;
    QTextCodec::ConverterState zustand;
    QString text = QTextCodec::codecForName("UTF-8")->toUnicode(inhalt.constData(), inhalt.size(), &zustand);
    // One invalid UTF-8 sequence makes the whole content be read again as Latin-1, for example a
    // lone E4 byte for ä.
    if (zustand.invalidChars > 0) text = QString::fromLatin1(inhalt);
    // A byte-order mark left in place would hide a directive in the first line from the startsWith
    // tests.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    // A remaining carriage return would make blank lines look filled.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // "a\nb\n" splits into a, b and an empty part, which is then removed; an empty file ends as an
    // empty list.
    zeilen = text.split(QLatin1Char('\n'));
    // The last line end closes the last line.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty()) zeilen.removeLast();
    return true;
}

// Expects the variable with its leading character, which is cut off for the comparisons. Dates and
// comment blocks are answered before the null check, so they work without a fault; the blocks are
// then empty.
QString gib_gas_variablenwert(const CGasStoerung* stoerung, const QString& variable)
{
    const QString name = variable.mid(1);
    if (name == QLatin1String("datum")) return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (name == QLatin1String("datumuhrzeit"))
        return QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    if (name == QLatin1String("meldungsbeschreibung")) return gib_block(stoerung, 0);
    if (name == QLatin1String("e_gs_x_kommentar")) return gib_block(stoerung, 1);
    if (!stoerung) return variable;
    // Has to come before the column rule, which also handles names starting with e_gv_. Without a
    // first supply stage these names fall through and stay in the text.
    if (stoerung->gib_versorgungsstufe(1)) {
        if (name == QLatin1String("e_gv_d_lvmin")) return gib_zahltext(stoerung->gib_lvmin(0, 0));
        if (name == QLatin1String("e_gv_d_leistungmin_lv")) return gib_zahltext(stoerung->gib_leistungmin_lv(0));
        if (name == QLatin1String("e_gv_d_leistungmin_nb")) return gib_zahltext(stoerung->gib_leistungmin_nb(0));
    }
    QString wert;
    // The X form gives the catalogue text of a code, the same name without X the stored value. An
    // X name missing from the table does not go on to the column rule.
    if (name.size() > 1 && name.at(0) == QLatin1Char('X')) return gib_codewert(*stoerung, name, wert) ? wert : variable;
    return gib_spaltenwert(*stoerung, name, wert) ? wert : variable;
}
