// The shared pieces of the fault CSV writers and the switching-failure file.
#include "zevav/model/stoerung_csv.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/stoerung_csv_intern.h"
#include "zevav/model/stromglobal.h"

#include "foundation/gui/ccbaselog.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/widgets/ctablemodell.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>

#include <cmath>

namespace stoerung_csv {

// Splits the scheme into two flags: 1 sets only schema_b, 2 only oe, 3 both. Any other value
// leaves both conditions false.
SRegeln lies_regeln(unsigned schema)
{
    SRegeln r;
    r.trenner = gib_csv_separator();
    r.dezimalpunkt = ist_csv_dezimalpunkt();
    r.aufloesen = ist_csv_aufl_kennzeichen();
    r.schema_b = schema == 1 || schema == 3;
    r.oe = schema == 2 || schema == 3;
    return r;
}

QString tr(const char* text) { return QCoreApplication::translate("QObject", text); }

QString ja_nein(bool wert) { return wert ? tr("Ja") : tr("Nein"); }

QString ohne_trenner(const QString& text, const SRegeln& r)
{
    QString ergebnis = text;
    // An empty separator must be excluded, because QString::replace would match an empty search
    // text at every position and scatter commas through the field. If the separator is itself a
    // comma, the text stays as it is and the quoting in CZeile has to protect it.
    if (!r.trenner.isEmpty()) ergebnis.replace(r.trenner, QStringLiteral(","));
    return ergebnis;
}

QString ohne_tabs(const QString& text)
{
    QString ergebnis = text;
    return ergebnis.replace(QLatin1Char('\t'), QLatin1Char(' '));
}

QString ohne_trenner_tabs(const QString& text, const SRegeln& r) { return ohne_tabs(ohne_trenner(text, r)); }

QString blank_wenn_leer(const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

QString zahl(double wert, const SRegeln& r)
{
    // The unset value and NaN or infinity become an empty field, so no marker number reaches the
    // file.
    if (wert == 99999999.0 || !std::isfinite(wert)) return QString();
    // Six significant digits: 12.5 becomes "12,5" with the decimal comma, and 1234567 becomes
    // "1,23457e+06".
    QString text = QString::number(wert, 'g', 6);
    if (!r.dezimalpunkt) text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString ganzzahl(long long wert) { return wert == 99999999 ? QString() : QString::number(wert); }

QString datum_zeit(const CZeitVDN& zeit) { return QString::fromStdString(zeit.gib_datum_zeit_text(true, true, false)); }

// Tests for an invalid time first and then answers with the caller's replacement text; the
// overload without that parameter formats without testing.
QString datum_zeit(const CZeitVDN& zeit, const QString& leer) { return zeit.ist_ungueltig() ? leer : datum_zeit(zeit); }

QString katalogtext(const char* katalog, const QString& code)
{
    const CInfoBasis* k = finde_infobasis(CQString(katalog));
    // A catalogue that is not found gives an empty text, so the column stays empty and the export
    // goes on.
    return k ? QString(k->gib_kurztext(CQString(code))) : QString();
}

QString kennzeichen(const std::string& code, const char* katalog, const SRegeln& r)
{
    const QString text = QString::fromLatin1(code.c_str());
    return r.aufloesen ? katalogtext(katalog, text) : text;
}

// Appends one field, with the separator in front of every field but the first. Line breaks become
// blanks so that a record stays on one line; a CR LF pair gives two blanks.
CZeile& CZeile::operator<<(const QString& wert)
{
    QString feld = wert;
    feld.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The flag is needed because ftext can still be empty after a first empty field: "" followed
    // by "a" must give ";a" with a semicolon as separator.
    if (!fleer) ftext += ftrenner;
    ftext += csv_feld(feld, ftrenner);
    fleer = false;
    return *this;
}

CZeile& CZeile::leer(int n)
{
    for (int i = 0; i < n; ++i) *this << QString();
    return *this;
}

CCsvDatei::CCsvDatei(const CQString& name, const char* methode) : fname(name), fmethode(methode), fdatei(name)
{
    // fname and fmethode are already initialised here, so wirf_fehler can build its message from
    // them. When it throws, the destructor of this class does not run.
    if (name.isEmpty() || !fdatei.open(QIODevice::WriteOnly)) wirf_fehler();
    fstream = std::make_unique<QTextStream>(&fdatei);
    // Codec and byte-order mark must be set before the first line is written, since the mark goes
    // out at the start of the stream.
    fstream->setCodec("UTF-8");
    fstream->setGenerateByteOrderMark(true);
}

CCsvDatei::~CCsvDatei()
{
    // The stream goes first because its destructor can still flush to the device. After a
    // successful uebernimm the file is closed and nothing is cancelled; otherwise the temporary
    // file is discarded and the target stays.
    fstream.reset();
    if (fdatei.isOpen()) fdatei.cancelWriting();
}

void CCsvDatei::schreibe(const CZeile& zeile)
{
    *fstream << zeile.text() << "\r\n";
    // Counts every line, the heading included.
    ++fzeilen;
}

void CCsvDatei::uebernimm()
{
    // Without the flush, text still in the buffer would not be reflected in the status. The stream
    // is then released before the file is closed by the commit, so no line can be written after
    // this call.
    fstream->flush();
    const bool ok = fstream->status() == QTextStream::Ok;
    fstream.reset();
    // After cancelWriting the commit reports failure, so a write error also ends in wirf_fehler.
    if (!ok) fdatei.cancelWriting();
    if (!fdatei.commit()) wirf_fehler();
}

void CCsvDatei::wirf_fehler() const
{
    throw CQFehler(E_EINGABEFEHLER, CStoerung::klassen_id(), CQString(fmethode),
                   CQString(tr("Kann Datei '%1' nicht zum Schreiben oeffnen!").arg(fname)));
}

bool abgebrochen(CCBaseLog* log) { return log && log->gib_abbruch(); }

// Drives all writers: auswahl picks the faults of one network, schreibe turns each into lines. A
// cancellation or a false from schreibe returns 0 without uebernimm, and the destructor of datei
// then discards what was written.
int schreibe_stoerungen(CCsvDatei& datei, CCBaseLog* log, const FStoerungsauswahl& auswahl,
                        const FStoerungsschreiber& schreibe)
{
    const CNetzVektor netze = gib_netze_nach_jahr();
    if (log) log->setze_gesamtschritte(static_cast<unsigned>(netze.size()));
    unsigned schritt = 0;
    for (const CNetzZeiger& eintrag : netze) {
        // The step is counted before the cast, so entries skipped below still advance the progress
        // up to the announced total.
        if (log) log->setze_fortschritt(++schritt);
        if (abgebrochen(log)) return 0;
        const auto netz = std::dynamic_pointer_cast<CGGDatensatz>(eintrag);
        if (!netz) continue;
        for (const CStoerung* stoerung : auswahl(*netz)) {
            if (abgebrochen(log) || !schreibe(*netz, *stoerung)) return 0;
        }
    }
    datei.uebernimm();
    return datei.gib_datenzeilen();
}

std::vector<CStoerung*> stoerungen_des_schemas(const CGGDatensatz& netz, const SRegeln& r)
{
    std::vector<CStoerung*> ergebnis;
    // The network's list is split by schema_b only, so the second half of the scheme is filtered
    // here: for scheme 2 it keeps, from the list for schema_b false, the faults of mode 2 or 3.
    for (CStoerung* st : netz.gib_stoerungen_nach_erfassungsmodus(r.schema_b))
        if (st->ist_erfassungsmodus_2_oder_3() == r.oe && !st->ist_schaltversager()) ergebnis.push_back(st);
    return ergebnis;
}

}  // namespace stoerung_csv

using namespace stoerung_csv;

int exportiere_csv_sf(const CQString& dateiname, CCBaseLog* log)
{
    // The scheme number has no influence on the selection here; only separator, decimal point and
    // code resolution are used from the rules.
    const SRegeln r = lies_regeln(1);
    CCsvDatei datei(dateiname, "exportiere_csv_sf");

    CZeile kopf(r.trenner);
    kopf << "Störung-ID";
    for (const char* titel : {"Störungsnummer", "Berichtsjahr", "Netzbetreibernummer", "Netznummer",
                              "Spannungsgruppe", "Netzart", "Sternpunktbehandlung", "Erfassung selbserl Erdschlüsse",
                              "Beginn", "Ereignisart", "Einsatz", "Gestörtes Betriebsmittel", "Ereignisursache",
                              "Zuständige Betriebsstelle", "UWSW", "Netzgruppe", "STK-Kennung", "STK-Bezeichung"})
        kopf << tr(titel);
    datei.schreibe(kopf);

    // Switching failures of every scheme: the fault file leaves them all out.
    const auto auswahl = [](const CGGDatensatz& netz) {
        std::vector<CStoerung*> ergebnis;
        for (CStoerung* st : netz.gib_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN))
            if (st->ist_schaltversager()) ergebnis.push_back(st);
        return ergebnis;
    };
    const auto schreibe = [&](const CGGDatensatz& netz, const CStoerung& st) {
        const CSchluessel& k = st.schluessel();
        CZeile z(r.trenner);
        // The fields must follow the order of the 19 headings above. The year comes from the
        // network's key, the operator and network numbers from the fault's key.
        z << QString::number(st.gib_iddatenbank()) << st.gib_o() << QString::number(netz.schluessel.jahr)
          << k.evunummer << k.netz_nr;
        const std::string spg = k.gib_vdn_spannungsgruppe_text();
        // For the resolved form the code text is first converted back to the voltage group,
        // because the long text is looked up by group.
        z << (r.aufloesen ? QString(gib_spannung_text(gib_vdn_spannungsgruppe(spg))) : QString::fromLatin1(spg.c_str()));
        z << kennzeichen(k.gib_netzart_text(), "Netzart", r)
          << kennzeichen(k.gib_vdn_sternpunkt_text(), "Sternpunktbehandlung", r)
          << kennzeichen(k.gib_vdn_erdschluss_text(), "Erfassung selbsterloeschender Erdschluesse", r)
          << datum_zeit(st.gib_ta()) << kennzeichen(st.gib_ereignisart(), "Ereignisart", r)
          << kennzeichen(st.gib_einsatz(), "Einsatz", r);
        if (const CVDNFehlerort* fe = st.gib_erster_fehlerort()) {
            z << fe->fbetriebsmittel
              << (r.aufloesen ? katalogtext("Ereignisursache", fe->fereignisursache) : QString(fe->fereignisursache))
              << (r.aufloesen ? katalogtext("Betriebsstelle", fe->fbetriebsstelle) : QString(fe->fbetriebsstelle));
            for (const CQString* text : {&fe->fuwsw, &fe->fnetzgrp, &fe->fstkabk, &fe->fstknam})
                z << blank_wenn_leer(ohne_trenner(*text, r));
        } else {
            // Seven empty fields replace the three codes and four texts of the fault location, so
            // the line keeps its 19 columns.
            z.leer(7);
        }
        datei.schreibe(z);
        return true;
    };
    return schreibe_stoerungen(datei, log, auswahl, schreibe);
}
