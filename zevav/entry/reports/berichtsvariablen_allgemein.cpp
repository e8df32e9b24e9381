// General variables: dates, key and network, fault data, remarks, users,
// files and pictures, the counter and the table-row pieces.
#include "zevav/entry/reports/berichtsvariablen.h"
#include "zevav/entry/reports/berichtsvorlagen.h"

#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/vdncodes.h"

#include "users/anmeldung/anwenderabfragen.h"
#include "users/rechte/caclgroup.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqhtml.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/czeitvdn.h"

#include <QDateTime>
#include <QDir>

using namespace berichtswerte;

namespace {

using K = SVariablenkontext;

// Decides whether star-point and earth-fault values are shown. In other modes $xs, $xe and their
// long texts are empty, and the two table pieces shrink to one blank cell.
bool modus_1_oder_3(const CStoerung& st) { return st.gib_erfassungsmodus() == 1 || st.gib_erfassungsmodus() == 3; }

// A code text of the key; a part that has no code gives an empty text.
template <class F>
QString code_text(F f)
{
    // Only CFehlerBasis is turned into an empty text; other exceptions pass through. Without the
    // catch, one key part without a code would break off the expansion of the whole line.
    try {
        return QString::fromStdString(f());
    } catch (CFehlerBasis&) {
        return QString();
    }
}

QString spannungsgruppe_code(const CStoerung& st)
{
    return code_text([&st] { return st.gib_schluessel().gib_vdn_spannungsgruppe_text(); });
}
QString sternpunkt_code(const CStoerung& st)
{
    return code_text([&st] { return st.gib_schluessel().gib_vdn_sternpunkt_text(); });
}
QString erdschluss_code(const CStoerung& st)
{
    return code_text([&st] { return st.gib_schluessel().gib_vdn_erdschluss_text(); });
}

QString spannungstext(const CStoerung& st)
{
    // spannungsgruppe_code already handles its own errors, but may then return an empty text. This
    // second try covers turning that text back into a voltage group and looking up its voltage.
    try {
        return QString(gib_spannung_text(gib_vdn_spannungsgruppe(spannungsgruppe_code(st).toStdString())));
    } catch (CFehlerBasis&) {
        return QString();
    }
}

// Used for the times of first entry and last change, which may be unset; they then print nothing.
// The fault's begin and end are formatted without this test.
CQString gueltig_datum(const CZeitVDN& zeit) { return zeit.ist_ungueltig() ? CQString() : datum(zeit); }
CQString gueltig_wochentag(const CZeitVDN& zeit) { return zeit.ist_ungueltig() ? CQString() : wochentag(zeit); }

// Remark converted for HTML, line breaks as "<br>".
SBerichtswert bemerkung_html(const CQString& text) { return html(mit_umbruechen(CQHtml::ersetze_html_zeichen(text))); }

// Falls back to the login when no long name is known, so the document still names somebody.
CQString anzeigename(const CQString& login)
{
    const CQString name = gib_anwender_langname(login);
    return name.isEmpty() ? login : name;
}

QString zeile(const QString& text) { return text + QLatin1Char('\n'); }

// The label cell and the cells of a code and its text, or one empty cell
// over three columns.
SBerichtswert tabellenzeile(bool mit_werten, const char* titel, const char* code, const char* lang)
{
    // The blank cell spans three columns because the filled row has three cells: label, code and
    // text. The table keeps its shape either way.
    if (!mit_werten) return html(zeile(QStringLiteral("<td colspan=3></td>")));
    // The cell texts hold $-names themselves and go through the expansion a second time, so
    // "<td>$xs</td>" ends up calling the $xs entry. That inner call is not given the fault, so the
    // current report fault must be the one being printed. A cell text must not name the variable
    // that is being built, or the expansion would never end.
    return html(zeile(QStringLiteral("<td><b>") + tr(titel) + QStringLiteral("</b></td>")) +
                zeile(ersetze_variablen_text(code)) + zeile(ersetze_variablen_text(lang)));
}

CQString logo(bool zweites)
{
    // Has a side effect: the path is also added to gib_berichtsbilder(), the list that the entry
    // form fetches through gib_dateiliste. Asking for $LOGO or $LOGO2 therefore changes shared
    // state, and every request adds the path again without looking whether it is there.
    const QString pfad = gib_logo_url(QString(), false, zweites, true);
    gib_berichtsbilder() << pfad;
    return CQString(pfad);
}

}  // namespace

// Enters one function per name. Nothing is worked out here: the functions take the fault and index
// from the context at each request, so one filled table serves any number of faults. Entering a
// name a second time replaces the first function, which matters when another table uses the same
// name.
void fuege_allgemeine_variablen_hinzu(CVariablentabelle& t)
{
    // Date and time of the report and the fault.
    t["$seite"] = [](const K&) { return text(QStringLiteral("1")); };
    t["$datum"] = [](const K&) { return text(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))); };
    t["$datumuhrzeit"] = [](const K&) {
        return text(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    };
    t["$datum_ta_mit_wochentag"] = [](const K& k) {
        return text(wochentag(k.stoerung.gib_ta()) + QLatin1Char(' ') + kurz(k.stoerung.gib_ta()));
    };
    t["$datum_zeit_ta"] = [](const K& k) { return text(lang(k.stoerung.gib_ta())); };
    // The same moment as $datum_zeit_ta, but written by gib_zeittext and not by lang(), so the two
    // may look different in a document.
    t["$datumstoerbeginn"] = [](const K& k) { return text(gib_zeittext(k.stoerung.gib_ta())); };
    t["$datum_zeit_te"] = [](const K& k) { return text(gib_zeittext(k.stoerung.gib_te())); };
    t["$ta_wochentag"] = [](const K& k) { return text(wochentag(k.stoerung.gib_ta())); };
    // Marked as HTML so that the bold tags survive. Nothing is escaped later, which is fine for
    // these parts because they hold only date texts and a translated word.
    t["$datum_ta_droenmel"] = [](const K& k) {
        return html(QStringLiteral("<b>") + wochentag(k.stoerung.gib_ta()) + QLatin1Char(' ') +
                    kurz(k.stoerung.gib_ta()) + QLatin1Char(' ') + tr("Uhr") + QStringLiteral("</b>"));
    };
    t["$datum_ersterfasst"] = [](const K& k) { return text(gueltig_datum(k.stoerung.gib_zeitersteaenderung())); };
    t["$datum_geaendert"] = [](const K& k) { return text(gueltig_datum(k.stoerung.gib_zeitletzteaenderung())); };
    t["$wochentag_von_datum"] = [](const K&) { return text(wochentag(CZeitVDN(QDate::currentDate()))); };
    // Copies the function entered above, so $ta_wochentag has to come first. Reading a missing key
    // with [] would enter an empty function, and calling that throws.
    t["$wochentag_von_datum_zeit_ta"] = t["$ta_wochentag"];
    t["$wochentag_von_datumstoerbeginn"] = t["$ta_wochentag"];
    t["$wochentag_von_datum_zeit_te"] = [](const K& k) { return text(wochentag(k.stoerung.gib_te())); };
    t["$wochentag_von_datum_ersterfasst"] = [](const K& k) {
        return text(gueltig_wochentag(k.stoerung.gib_zeitersteaenderung()));
    };
    t["$wochentag_von_datum_geaendert"] = [](const K& k) {
        return text(gueltig_wochentag(k.stoerung.gib_zeitletzteaenderung()));
    };

    // Key and network.
    t["$evunr"] = [](const K& k) { return text(k.stoerung.gib_schluessel().evunummer); };
    t["$evuname"] = [](const K& k) { return text(gib_katalogtext(k.stoerung.gib_schluessel().evunummer)); };
    t["$netzname"] = [](const K& k) {
        // The network may be missing from the fault; the name is then empty.
        const auto netz = k.stoerung.gib_gg();
        return text(netz ? QString(netz->gib_beschreibung()) : QString());
    };
    t["$netznr"] = [](const K& k) { return text(k.stoerung.gib_schluessel().netz_nr); };
    t["$xu"] = [](const K& k) { return text(spannungsgruppe_code(k.stoerung)); };
    t["$xu_kv"] = [](const K& k) { return text(spannungstext(k.stoerung) + QLatin1Char(' ') + tr("kV")); };
    // The voltage text is escaped by hand, since a value marked as HTML is no longer escaped when
    // the line is written.
    t["$xu_droenmel"] = [](const K& k) {
        return html(QStringLiteral("<b>") + spannungstext(k.stoerung).toHtmlEscaped() + QLatin1Char(' ') + tr("kV") +
                    QStringLiteral("</b>"));
    };
    // The catalogue is searched with the code that $xu prints, not with the voltage that $xu_spg
    // prints.
    t["$xu_lang"] = [](const K& k) {
        return text(katalogtext("Spannungsgruppe_DE", spannungsgruppe_code(k.stoerung)));
    };
    t["$xu_spg"] = [](const K& k) { return text(spannungstext(k.stoerung)); };
    t["$xl"] = [](const K& k) {
        return text(code_text([&k] { return k.stoerung.gib_schluessel().gib_netzart_text(); }));
    };
    // A key without a network type gives an empty code, and katalogtext answers that with an empty
    // text, so no test is needed here.
    t["$xl_lang"] = [](const K& k) {
        return text(katalogtext("Netzart", code_text([&k] { return k.stoerung.gib_schluessel().gib_netzart_text(); })));
    };
    t["$xs"] = [](const K& k) { return text(modus_1_oder_3(k.stoerung) ? sternpunkt_code(k.stoerung) : QString()); };
    t["$xs_lang"] = [](const K& k) {
        return text(modus_1_oder_3(k.stoerung)
                        ? QString(katalogtext("Sternpunktbehandlung", sternpunkt_code(k.stoerung)))
                        : QString());
    };
    t["$sternpunkt_tag"] = [](const K& k) {
        return tabellenzeile(modus_1_oder_3(k.stoerung), "Sternpunktb.", "<td>$xs</td>", "<td>$xs_lang</td>");
    };
    // Unlike $xs_lang, this reads the star-point text in every entry mode; $eserfassung_droenmel
    // does the same for the earth-fault text.
    t["$sternpunkt_droenmel"] = [](const K& k) {
        return text(katalogtext("Sternpunktbehandlung", sternpunkt_code(k.stoerung)));
    };
    t["$xe"] = [](const K& k) { return text(modus_1_oder_3(k.stoerung) ? erdschluss_code(k.stoerung) : QString()); };
    t["$xe_lang"] = [](const K& k) {
        return text(modus_1_oder_3(k.stoerung) ? QString(katalogtext("Erfassung selbsterloeschender Erdschluesse",
                                                                     erdschluss_code(k.stoerung)))
                                               : QString());
    };
    t["$eserfassung_tag"] = [](const K& k) {
        return tabellenzeile(modus_1_oder_3(k.stoerung), "ES-Erfassung", "<td>$xe</td>", "<td>$xe_lang</td>");
    };
    t["$eserfassung_droenmel"] = [](const K& k) {
        return text(katalogtext("Erfassung selbsterloeschender Erdschluesse", erdschluss_code(k.stoerung)));
    };
    t["$berichtsjahr"] = [](const K& k) { return text(QString::number(k.stoerung.gib_schluessel().jahr)); };
    // Drops the first two digits, so 2024 becomes "24"; this counts on a four-digit year.
    t["$berichtsjahr_kurz"] = [](const K& k) { return text(QString::number(k.stoerung.gib_schluessel().jahr).mid(2)); };

    // Fault data.
    t["$stoernr"] = [](const K& k) { return text(k.stoerung.gib_o()); };
    t["$stoernr_droenmel"] = [](const K& k) {
        return html(QStringLiteral("<b>") + QString(k.stoerung.gib_o()).toHtmlEscaped() + QStringLiteral("</b>"));
    };
    t["$stoerid"] = [](const K& k) {
        // A negative number means that the fault has no database id yet, and the text stays empty.
        // The plain "%1" is used on purpose instead of the context's number form: "%L1" could put
        // group separators into an id such as 12345.
        const int id = k.stoerung.gib_iddatenbank();
        return text(id < 0 ? QString() : QString(ganz(id, QStringLiteral("%1"))));
    };
    t["$stoerid_tag"] = [](const K& k) {
        // Uses the same test as $stoerid, so the label never stands beside an empty value. Label
        // plus a cell over two columns again makes three.
        if (k.stoerung.gib_iddatenbank() < 0) return html(zeile(QStringLiteral("<td colspan = 3></td>")));
        return html(zeile(QStringLiteral("<td><b>") + tr("Datenbank ID") + QStringLiteral("</b></td>")) +
                    zeile(ersetze_variablen_text("<td colspan = 2>$stoerid</td>")));
    };
    t["$betriebsstelle"] = [](const K& k) { return text(k.stoerung.gib_droenmel_betriebsstelle()); };
    t["$anlass"] = [](const K& k) {
        const CInfoBasis* katalog = k.stoerung.gib_anlasskatalog();
        // The cause catalogue can be null; the short text is then empty, while $anlassnr still
        // prints the code.
        return text(katalog ? QString(katalog->gib_kurztext(CQString(k.stoerung.gib_anlass_text()))) : QString());
    };
    t["$anlassnr"] = [](const K& k) { return text(QString::fromStdString(k.stoerung.gib_anlass_text())); };
    t["$auswirkung"] = [](const K& k) {
        return text(katalogtext("Stoerungsauswirkung", QString::fromStdString(k.stoerung.gib_auswirkung_code())));
    };
    t["$auswirkungnr"] = [](const K& k) { return text(QString::fromStdString(k.stoerung.gib_auswirkung_code())); };
    t["$fart"] = [](const K& k) {
        return text(katalogtext("Fehlerart", QString::fromStdString(k.stoerung.gib_fehlerart_code())));
    };
    t["$fartnr"] = [](const K& k) { return text(QString::fromStdString(k.stoerung.gib_fehlerart_code())); };
    t["$meldestelle"] = [](const K& k) { return text(k.stoerung.gib_murvask_meldestelle()); };
    t["$netzbereich"] = [](const K& k) { return text(k.stoerung.gib_netzbereich()); };
    t["$verantwortlicher"] = [](const K& k) { return text(k.stoerung.gib_verantwortlicher_bez()); };
    t["$status"] = [](const K& k) { return text(gib_pruefstatus_text(k.stoerung.gib_pruefstatus_vdn())); };
    t["$abgeschlossen"] = [](const K& k) { return text(ja_nein(k.stoerung.ist_geschlossen())); };
    t["$relevant"] = [](const K& k) { return text(ja_nein(k.stoerung.ist_vdnrelevant(false))); };
    t["$vu_kenn"] = [](const K& k) { return text(QString::fromStdString(k.stoerung.gib_unterbrechung_code())); };
    t["$vu"] = [](const K& k) {
        return text(
            katalogtext("Versorgungsunterbrechung", QString::fromStdString(k.stoerung.gib_unterbrechung_code())));
    };
    t["$hr_lang"] = [](const K& k) {
        const QString code = code_text([&k] { return k.stoerung.gib_hr_code(); });
        // A code that is empty or could not be determined is shown as "--", whereas $hr_kenn
        // leaves it blank. $hg_lang and $hg_kenn differ in the same way.
        return text(code.isEmpty() ? QStringLiteral("--")
                                   : QString(katalogtext("Rueckwirkung aus nicht betrachtetem Netz", code)));
    };
    t["$hr_kenn"] = [](const K& k) { return text(code_text([&k] { return k.stoerung.gib_hr_code(); })); };
    t["$hg_lang"] = [](const K& k) {
        const QString code = code_text([&k] { return k.stoerung.gib_hg_code(); });
        return text(code.isEmpty() ? QStringLiteral("--") : QString(katalogtext("Hoehere Gewalt", code)));
    };
    t["$hg_kenn"] = [](const K& k) { return text(code_text([&k] { return k.stoerung.gib_hg_code(); })); };
    t["$hg"] = [](const K& k) { return text(ja_nein(k.stoerung.ist_hoehere_gewalt())); };
    t["$hg_text"] = [](const K& k) { return text(k.stoerung.gib_naturkatastrophe()); };
    t["$naturkatastrophe"] = t["$hg_text"];
    t["$ecg_anmerkung"] = [](const K& k) { return text(k.stoerung.gib_leitsystem()); };

    // Remarks as HTML. The second remark of "$umlauf" is the fault's own
    // text: escaped, then its line breaks.
    t["$umlauf"] = [](const K& k) {
        return html(mit_umbruechen(QString(k.stoerung.gib_bemerkung2()).toHtmlEscaped()));
    };
    t["$bemerkung"] = [](const K& k) { return bemerkung_html(k.stoerung.gib_bemerkung()); };
    // Reads the same remark as $umlauf, but converts it with CQHtml::ersetze_html_zeichen and not
    // with toHtmlEscaped.
    t["$beschreibung"] = [](const K& k) { return bemerkung_html(k.stoerung.gib_bemerkung2()); };
    t["$ereignisliste"] = [](const K& k) { return bemerkung_html(k.stoerung.gib_bemerkung3()); };

    // Users.
    t["$bearbeiter"] = [](const K& k) {
        const CQString login = k.stoerung.gib_userersteaenderung();
        // Only customer version 2 shows the long name here, while $anwender_ersterfasst shows it
        // for 2, 20 and 25. Under version 20 the same person thus appears as a login in one
        // variable and by name in the other.
        return text(gib_ovmisc_kundenversion() == 2 ? anzeigename(login) : login);
    };
    t["$anwender_ersterfasst"] = [](const K& k) {
        const CQString login = k.stoerung.gib_userersteaenderung();
        const unsigned v = gib_ovmisc_kundenversion();
        return text(v == 2 || v == 20 || v == 25 ? anzeigename(login) : login);
    };
    t["$anwender_geaendert"] = [](const K& k) {
        const CQString login = k.stoerung.gib_userletzteaenderung();
        const unsigned v = gib_ovmisc_kundenversion();
        return text(v == 2 || v == 20 || v == 25 ? anzeigename(login) : login);
    };
    t["$anwender_telefon"] = [](const K& k) {
        // Telephone, fax and e-mail belong to the user who last changed the fault; the district
        // values below go by the user who first entered it.
        return text(gib_anwender_telefon(k.stoerung.gib_userletzteaenderung()));
    };
    t["$anwender_telefax"] = [](const K& k) {
        return text(gib_anwender_telefax(k.stoerung.gib_userletzteaenderung()));
    };
    t["$anwender_email"] = [](const K& k) {
        return text(gib_anwender_emailadresse(k.stoerung.gib_userletzteaenderung()));
    };
    t["$bezirk_name"] = [](const K& k) {
        const CQString gruppe = gib_gruppe(k.stoerung.gib_userersteaenderung());
        // A user without a group has no district, so the lookup is skipped and the text stays
        // empty; $bezirk_telefon follows the same rule.
        return text(gruppe.isEmpty() ? QString() : QString(gib_bezirk(gruppe)));
    };
    t["$bezirk_telefon"] = [](const K& k) {
        const CQString gruppe = gib_gruppe(k.stoerung.gib_userersteaenderung());
        return text(gruppe.isEmpty() ? QString() : QString(gib_telefon(gruppe)));
    };
    t["$mail_to"] = [](const K&) { return text(gib_mapi_empfaenger()); };
    // Answers with its own name, so the placeholder stays in the text and is not treated as an
    // unknown variable.
    t["$BETREFF"] = [](const K&) { return text(QStringLiteral("$BETREFF")); };

    // Files and pictures.
    t["$absPath"] = [](const K&) { return text(QDir::current().absolutePath()); };
    t["$IWDIR"] = [](const K&) { return text(gib_arbeitsverzeichnis_dir().absolutePath()); };
    t["$PFAD"] = [](const K&) { return text(gib_orvesta_root(true, CQString(), false).absolutePath()); };
    t["$LOGO"] = [](const K&) { return text(logo(false)); };
    t["$LOGO2"] = [](const K&) { return text(logo(true)); };

    // Counter.
    t["$zaehler"] = [](const K& k) { return text(QString::number(k.index)); };
}
