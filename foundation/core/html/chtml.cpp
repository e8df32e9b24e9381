#include "foundation/core/html/chtml.h"

#include "foundation/core/ci18n.h"
#include "foundation/core/cstring.h"
#include "foundation/core/html/platzhalter.h"
#include "foundation/core/io/costream.h"
#include "foundation/core/textwert.h"
#include "foundation/core/time/czeit.h"
#include "foundation/core/zahlformat.h"
#include "foundation/steuer/kernvariablen.h"

#include <QString>

#include <fstream>
#include <map>

ORV_KLASSE_DEF(CHtml, CObjekt)

namespace {

struct CHtmlZustand {
    std::map<std::string, std::string> platzhalter;
    std::map<std::string, std::vector<std::string>> seiten;
    std::vector<std::vector<std::string>> bloecke;
};

CHtmlZustand& zustand()
{
    static CHtmlZustand z;
    return z;
}

const char* const tags[11] = {
    "<!--$javascript$-->", "<!--$menu1_start$-->", "<!--$menu1$-->",     "<!--$menu2_start$-->",
    "<!--$menu2$-->",      "<!--$menu3_start$-->", "<!--$menu3$-->",     "<!--$menu3_end$-->",
    "<!--$menu4$-->",      "<!--$menu4_end$-->",   "<!--$body$-->"};

// Tag number 1 to 11 (as counted in the template), "" beyond.
std::string tag_text(int nummer)
{
    return nummer >= 1 && nummer <= 11 ? std::string(tags[nummer - 1]) : std::string();
}

std::string mit_schraegstrich(const std::string& pfad)
{
    if (pfad.empty() || pfad.back() == '/') return pfad;
    return pfad + "/";
}

std::string uebersetzt(const char* text)
{
    return uebersetze(CString(text), CObjekt::klassen_id()).als_std_string();
}

std::string zeitstempel()
{
    CZeit jetzt;
    jetzt.setze_jetzt();
    return jetzt.gib_text(2);
}

// Text from data made safe for HTML.
std::string maskiert(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped().toStdString();
}

// The base name of a page name; "" when nothing usable is left.
std::string dateiname_der_seite(const std::string& name)
{
    const std::size_t p = name.find_last_of("/\\");
    const std::string basis = p == std::string::npos ? name : name.substr(p + 1);
    if (basis.empty() || basis == "." || basis == ".." || basis.find('\0') != std::string::npos)
        return std::string();
    return basis;
}

std::string verweis(const CHtml& q, const char* oeffnung)
{
    std::string ziel = q.pfad + q.name;
    if (q.name.find('.') == std::string::npos) ziel += ".html";
    if (q.mit_pruefparameter) ziel += "?chk=" + gib_pruefwert();
    return std::string(oeffnung) + maskiert(ziel) + "\">" + maskiert(q.titel) + "</a>\n";
}

// Reads one line as text mode does (a CR before the LF is dropped).
void lese(std::istream& ein, std::string& zeile, int& gelesen)
{
    std::getline(ein, zeile);
    ++gelesen;
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
}

}  // namespace

// ---------------------------------------------------------------------------
// Page object

CHtml::CHtml() = default;

CHtml::CHtml(const std::string& titel_, const std::string& name_, const std::string& pfad_,
             const std::vector<std::string>& zeilen_, const std::string& javascript_,
             bool im_menue_, const std::string& ausgabepfad_, bool erzeugen_,
             bool mit_pruefparameter_)
    : CHtml(titel_, std::string(), name_, pfad_, zeilen_, javascript_, im_menue_, ausgabepfad_,
            erzeugen_, mit_pruefparameter_)
{
}

CHtml::CHtml(const std::string& titel_, const std::string& titel2_, const std::string& name_,
             const std::string& pfad_, const std::vector<std::string>& zeilen_,
             const std::string& javascript_, bool im_menue_, const std::string& ausgabepfad_,
             bool erzeugen_, bool mit_pruefparameter_)
    : titel(titel_),
      titel2(titel2_),
      name(name_),
      pfad(mit_schraegstrich(pfad_)),
      ausgabepfad(mit_schraegstrich(ausgabepfad_)),
      erzeugen(erzeugen_),
      im_menue(im_menue_),
      mit_pruefparameter(mit_pruefparameter_),
      zeilen(zeilen_),
      javascript(javascript_)
{
}

CHtml::CHtml(const CHtml& other) = default;
CHtml& CHtml::operator=(const CHtml& other) = default;
CHtml::~CHtml() = default;

void CHtml::ausgabe(std::ostream&) const {}

// ---------------------------------------------------------------------------
// Templates

void CHtml::einlesen_vorlagedatei()
{
    const std::string datei = gib_sv_html_vorlagedatei().gib_wert();
    std::ifstream ein(datei);
    if (!ein) {
        CString text(uebersetzt("Kann Datei %1 nicht zum Lesen oeffnen"));
        text.arg(CString(datei));
        throw CFehler(E_FATALER_FEHLER, CHtml::klassen_id(), "einlesen_vorlagedatei",
                      text.als_std_string());
    }

    CHtmlZustand& z = zustand();
    z.bloecke.clear();
    z.bloecke.emplace_back();
    int gelesen = 0;
    try {
        int letzter = 0;
        bool mit_marke = false;
        std::string marke;
        std::string zeile;
        while (!ein.eof()) {
            lese(ein, zeile, gelesen);
            const std::string t = trimme(zeile, true, true, ' ');
            int tag = 0;
            for (int i = 1; i <= 11 && tag == 0; ++i) {
                if (t == tags[i - 1]) tag = i;
            }
            if (tag != 0) {
                if (tag != letzter + 1) {
                    CString text(uebersetzt("Block %1 erwartet (Tag=%2)"));
                    text.arg(letzter + 1).arg(CString(tag_text(letzter + 1)));
                    throw CFehler(E_FATALER_FEHLER, CHtml::klassen_id(), "einlesen_vorlagedatei",
                                  text.als_std_string());
                }
                z.bloecke.emplace_back();
                letzter = tag;
                continue;
            }
            if (t.compare(0, 7, "[Seite:") == 0) {
                mit_marke = true;
                marke = t;
                break;
            }
            z.bloecke.back().push_back(t + "\n");
        }
        if (letzter < 11) {
            CString text(uebersetzt("unerwartetes Fileende: Tag %1 nicht gefunden"));
            text.arg(CString(tag_text(letzter + 1)));
            throw CFehler(E_FATALER_FEHLER, CHtml::klassen_id(), "einlesen_vorlagedatei",
                          text.als_std_string());
        }

        std::string name;
        std::vector<std::string> stuecke;
        bool zuletzt_marke = false;
        auto verarbeite = [&](const std::string& z_) {
            zuletzt_marke = z_.compare(0, 7, "[Seite:") == 0;
            if (zuletzt_marke) {
                if (!name.empty()) {
                    z.seiten[name] = stuecke;
                    stuecke.clear();
                }
                const std::string rest = z_.substr(7);
                const std::size_t k = rest.find(']');
                if (k == std::string::npos) {
                    throw CFehler(E_FATALER_FEHLER, CHtml::klassen_id(), "einlesen_vorlagedatei",
                                  uebersetzt("] erwartet"));
                }
                name = trimme(rest.substr(0, k), true, true, ' ');
            } else {
                stuecke.push_back(z_ + "\n");
            }
        };
        if (mit_marke) verarbeite(marke);
        while (!ein.eof()) {
            lese(ein, zeile, gelesen);
            verarbeite(zeile);
        }
        // A marker on the last line without a line end creates no page.
        if (!zuletzt_marke) z.seiten[name] = stuecke;
    } catch (const CFehler& fehler) {
        throw CFehlerIONetz(fehler, gelesen, datei);
    }
}

std::vector<std::string>& CHtml::gib_seite(const std::string& name)
{
    CHtmlZustand& z = zustand();
    z.platzhalter["_zeitstempel_"] = zeitstempel();
    z.platzhalter["_grafpfad_"] = gib_grafik_url();
    auto it = z.seiten.find(name);
    if (it == z.seiten.end()) {
        CString text(uebersetzt("Seite %1 nicht in map gefunden!"));
        text.arg(CString(name));
        throw CFehler(E_FATALER_FEHLER, CHtml::klassen_id(), "gib_seite", text.als_std_string());
    }
    ersetze_platzhalter(z.platzhalter, it->second);
    return it->second;
}

std::vector<std::string>& CHtml::gib_startseite()
{
    einlesen_vorlagedatei();
    return gib_seite("Startseite");
}

void CHtml::setze_platzhalter(const std::string& schluessel, const std::string& wert)
{
    zustand().platzhalter[schluessel] = wert;
}

void CHtml::setze_grafikpfad(const std::string& pfad)
{
    gib_sv_html_pfad_grafiken().setze_wert(mit_schraegstrich(pfad));
}

std::string CHtml::gib_grafik_url()
{
    return gib_sv_html_url_grafiken().gib_wert();
}

// ---------------------------------------------------------------------------
// Site writer

void CHtml::erzeuge_seiten(CBaum<CHtml>& baum, const std::string& verzeichnis)
{
    schreibe_seite(CBaum<CHtml>::gib_wurzel(baum), verzeichnis);
}

void CHtml::schreibe_seite(CBlatt<CHtml>* knoten, std::string verzeichnis)
{
    if (!knoten) return;
    const CHtml& p = *knoten->wert;

    if (p.erzeugen) {
        CHtmlZustand& z = zustand();
        z.platzhalter["_zeitstempel_"] = zeitstempel();
        z.platzhalter["_titel_"] = maskiert(p.titel);
        z.platzhalter["_titel2_"] = maskiert(p.titel2);
        z.platzhalter["_grafpfad_"] = gib_grafik_url();

        std::vector<std::vector<std::string>> b = z.bloecke;
        b.resize(12);
        for (std::vector<std::string>& block : b) ersetze_platzhalter(z.platzhalter, block);

        if (!verzeichnis.empty() && verzeichnis.back() != '/') verzeichnis += "/";
        const std::string basis = dateiname_der_seite(p.name);
        const std::string datei = (p.ausgabepfad.empty() ? verzeichnis : p.ausgabepfad) + basis + ".html";

        COStream puffer;
        puffer << b[0];
        if (!p.javascript.empty()) {
            puffer << " <script language=\"JavaScript\"> " << endl << p.javascript << endl
                   << "</script>" << endl;
        }
        puffer << b[1];

        const CBlatt<CHtml>* c = knoten;
        const CHtml* s = &p;
        if (!p.im_menue && !knoten->erstes_kind && knoten->vater) {
            c = knoten->vater;
            s = c->wert;
        }
        std::vector<const CBlatt<CHtml>*> ahnen;
        for (const CBlatt<CHtml>* a = c->vater; a; a = a->vater) ahnen.push_back(a);
        for (auto it = ahnen.rbegin(); it != ahnen.rend(); ++it) {
            puffer << b[2] << verweis(*(*it)->wert, "<a class=\"menu\" href=\"") << endl << b[3];
        }
        puffer << b[4] << verweis(*s, "<a class=\"menuselected\" href=\"") << endl << b[5];
        for (const CBlatt<CHtml>* kind = knoten->erstes_kind; kind; kind = kind->naechstes) {
            if (!kind->wert->im_menue) continue;
            const std::string v = verweis(*kind->wert, "<a class=\"menudown\" href=\"");
            if (kind->erstes_kind) puffer << b[6] << v << endl << b[7];
            else puffer << b[8] << v << endl << b[9];
        }

        std::vector<std::string> inhalt = p.zeilen;
        ersetze_platzhalter(z.platzhalter, inhalt);
        puffer << b[10] << inhalt << b[11];

        if (!basis.empty()) {
            std::ofstream aus(datei, std::ios::out | std::ios::trunc);
            if (aus) puffer.schreibe_puffer(aus);
        }
    }

    if (knoten->naechstes) schreibe_seite(knoten->naechstes, verzeichnis);
    if (knoten->erstes_kind) schreibe_seite(knoten->erstes_kind, verzeichnis);
}

// ---------------------------------------------------------------------------
// Building blocks

std::string CHtml::tabellenzeile(const std::vector<std::string>& zellen)
{
    std::string s = "<tr>\n<td nowrap class=\"f1\">";
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        if (i > 0) s += "</td>\n<td nowrap class=\"f1\">";
        if (zellen[i].find_first_not_of(' ') == std::string::npos) s += "&nbsp;";
        s += zellen[i];
    }
    s += "</td>\n</tr>\n";
    return s;
}

std::string CHtml::leere_tabellenzeile(unsigned int anzahl)
{
    if (anzahl == 0) return "<tr>\n</tr>\n";
    std::string s = "<tr>\n<td nowrap class=\"f0\">";
    for (unsigned int i = 1; i < anzahl; ++i) s += "&nbsp;</td>\n<td nowrap class=\"f0\">";
    s += "&nbsp;</td>\n</tr>\n";
    return s;
}

std::vector<std::string> CHtml::tabelle_zeilen(const std::vector<std::string>& titel,
                                               const std::vector<std::string>& zeilen)
{
    std::vector<std::string> ergebnis{"    <table>\n", "<tr>\n"};
    for (const std::string& t : titel) ergebnis.push_back("<td class=\"titel\">" + t + "</td>\n");
    ergebnis.push_back("</tr>\n");
    ergebnis.insert(ergebnis.end(), zeilen.begin(), zeilen.end());
    ergebnis.push_back("    </table>\n");
    return ergebnis;
}

std::string CHtml::tabelle(const std::vector<std::string>& titel, const std::vector<std::string>& zeilen)
{
    std::string s = "<table>\n<tr bgcolor=#f0f0f0>\n";
    for (const std::string& t : titel) s += "<td>" + t + "</td>\n";
    s += "</tr>\n";
    for (const std::string& z : zeilen) s += z;
    s += "</table>\n";
    return s;
}

std::string CHtml::titelzeile(const std::string& text)
{
    return "<table width=\"100%\"><tr bgcolor=\"#21399c\"><td><font color=\"#ffffff\"><b>" + text +
           "</b></font></td></tr></table>";
}

std::string CHtml::titelzeile(const std::string& text, const std::string& hintergrund,
                              const std::string& schriftfarbe)
{
    const std::string bg = hintergrund.empty() ? std::string("#99B8C5") : hintergrund;
    const std::string fg = schriftfarbe.empty() ? std::string("#ffffff") : schriftfarbe;
    return "<table width=\"100%\"><tr bgcolor=\"" + bg + "\"><td><font color=\"" + fg + "\"><b>" +
           text + "</b></font></td></tr></table>";
}

std::string CHtml::eintragszeile(const std::string& bezeichnung, const std::string& wert,
                                 const std::string& einheit)
{
    std::string s = "<tr><td><b>" + wandle_in_html(bezeichnung, false) + "</b></td><td>" +
                    wandle_in_html(wert, false);
    if (!einheit.empty()) s += " " + wandle_in_html(einheit, false);
    s += "</td></tr>";
    return s;
}

std::vector<std::string> CHtml::htmltextzeilen(const std::vector<std::string>& zeilen, int schriftart,
                                               unsigned int groesse, const std::string& farbe)
{
    if (zeilen.empty()) {
        throw CFehler(E_PROGRAMMIERFEHLER, CHtml::klassen_id(), "htmltextzeilen",
                      uebersetzt("Vektor muss mindestens eine Zeile enthalten"));
    }
    if (schriftart == 2 && groesse == 0 && farbe.empty()) return zeilen;

    std::string oeffnung = "<font ";
    if (schriftart != 2) {
        const char* schrift = nullptr;
        if (schriftart == 0) schrift = "MS SansSerif, Helvetica";
        else if (schriftart == 1) schrift = "Lucida Console";
        else
            throw CFehler(E_PROGRAMMIERFEHLER, CHtml::klassen_id(), "htmltextzeilen",
                          uebersetzt("Unzulaessige Schriftart"));
        oeffnung += std::string("face=\"") + schrift + "\" ";
    }
    if (groesse != 0 || !farbe.empty()) {
        oeffnung += "style=\"";
        if (groesse != 0) oeffnung += "font-size:" + itoa(groesse, 0) + "pt";
        if (groesse != 0 && !farbe.empty()) oeffnung += ";";
        if (!farbe.empty()) oeffnung += "color:" + farbe;
        oeffnung += "\"";
    }
    oeffnung += ">";

    std::vector<std::string> ergebnis = zeilen;
    ergebnis.front() = oeffnung + ergebnis.front();
    ergebnis.back() += "</font>\n<br>\n";
    return ergebnis;
}

std::string CHtml::htmltextzeile(const std::string& text, int schriftart, unsigned int groesse,
                                 const std::string& farbe)
{
    return htmltextzeilen(std::vector<std::string>{text}, schriftart, groesse, farbe).front();
}

std::string CHtml::farbe_html(unsigned char rot, unsigned char gruen, unsigned char blau)
{
    std::string s = "#";
    for (unsigned int wert : {static_cast<unsigned int>(rot), static_cast<unsigned int>(gruen),
                              static_cast<unsigned int>(blau)}) {
        s += itohex(wert / 16);
        s += itohex(wert % 16);
    }
    return s;
}

std::string CHtml::farbe_html(int rot, int gruen, int blau)
{
    auto begrenzt = [](int w) { return static_cast<unsigned char>(w < 0 || w > 255 ? 0 : w); };
    return farbe_html(begrenzt(rot), begrenzt(gruen), begrenzt(blau));
}

CFarbwert CHtml::farbe(const std::string& farbtext)
{
    if (farbtext.empty() || farbtext[0] != '#') return CFarbwert();
    if (farbtext.size() != 7) {
        CString text(uebersetzt("HTML-Farbe (%1) muss aus 7 Zeichen bestehen"));
        text.arg(CString(farbtext));
        throw CFehler(E_FATALER_FEHLER, CHtml::klassen_id(), "farbe", text.als_std_string());
    }
    auto paar = [&farbtext](std::size_t i) {
        return hextoi(farbtext[i]) * 16 + hextoi(farbtext[i + 1]);
    };
    return CFarbwert(paar(1), paar(3), paar(5));
}

std::string CHtml::wandle_in_html(const std::string& text, bool umlaute_lassen)
{
    if (text.empty()) return "&nbsp;";
    std::string s = ersetze_alle(text, "&", "&amp;");
    s = ersetze_alle(s, "<", "&lt;");
    s = ersetze_alle(s, ">", "&gt;");
    s = ersetze_alle(s, "\"", "&quot;");
    s = ersetze_alle(s, "\\n", "<br />");
    s = ersetze_alle(s, "\n", "<br />");
    if (!umlaute_lassen) {
        s = ersetze_alle(s, "ä", "&auml;");
        s = ersetze_alle(s, "Ä", "&Auml;");
        s = ersetze_alle(s, "ö", "&ouml;");
        s = ersetze_alle(s, "Ö", "&Ouml;");
        s = ersetze_alle(s, "ü", "&uuml;");
        s = ersetze_alle(s, "Ü", "&Uuml;");
        s = ersetze_alle(s, "ß", "&szlig;");
    }
    return s;
}
