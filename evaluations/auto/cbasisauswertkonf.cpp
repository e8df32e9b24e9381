#include "evaluations/auto/cbasisauswertkonf.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/core/io/csystemallg.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QTextStream>

#include <ostream>

ORV_KLASSE_DEF(CBasisAuswertKonf, CObjekt)

CBasisAuswertKonf::CBasisAuswertKonf(const int& nummer, const CQString& name, const CQString& blatt)
    : fname(name), fblatt(blatt), fnummer(nummer)
{
}

CBasisAuswertKonf::CBasisAuswertKonf(const CBasisAuswertKonf& other) = default;
CBasisAuswertKonf& CBasisAuswertKonf::operator=(const CBasisAuswertKonf& other) = default;
CBasisAuswertKonf::~CBasisAuswertKonf() = default;

void CBasisAuswertKonf::ausgabe(std::ostream& os) const
{
    os << "CBasisAuswertKonf: " << fnummer << " " << fname << " " << fblatt;
}

namespace {

CQString uebersetze(const char* text)
{
    return CQString(QCoreApplication::translate("QObject", text));
}

void warne(const char* funktion, const CQString& text)
{
    protokolliere_meldung(E_WARNUNG, nullptr, CQString(funktion), text);
}

void zeige_hinweis(const CQString& text)
{
    CQMessageBox::information(gib_hauptwidget(), gib_programmname(), text, QMessageBox::Ok);
}

int als_zahl(const CQString& text, int sonst)
{
    bool ok = false;
    const int wert = text.toInt(&ok, 10);
    return ok ? wert : sonst;
}

// Elements of a line split at ";" as the configuration reader does.
CQIOZeileExcel zerlege(const CQString& text)
{
    CQIOZeileExcel::setze_trennzeichen(';');
    CQIOZeileExcel zeile;
    zeile.lese_zeile(text, true);
    return zeile;
}

std::string als_pfad(const CQString& name)
{
    return QFile::encodeName(name).toStdString();
}

}  // namespace

CBasisAuswertKonf* konf_from_string(const CQString& text)
{
    if (text.isEmpty())
        return nullptr;
    const CQIOZeileExcel zeile = zerlege(text);
    const int anzahl = zeile.gib_anzahl();
    if (anzahl < 8) {
        warne("konf_from_string", CQString(uebersetze("Zuwenig Elemente :%1:").arg(text)));
        return nullptr;
    }
    unsigned erstes = 0;
    const bool mit_jahr = zeile.gib_element(0) == QLatin1String("w");
    if (mit_jahr) {
        if (anzahl < 10) {
            warne("konf_from_string", CQString(uebersetze("Zuwenig Elemente :%1:").arg(text)));
            return nullptr;
        }
        erstes = 2;
    }
    const int nummer = als_zahl(zeile.gib_element(erstes), CBasisAuswertKonf::kein_wert);
    const CQString name = zeile.gib_element(erstes + 1);
    const CQString blatt = zeile.gib_element(erstes + 2);
    const CQString evu = zeile.gib_element(erstes + 3);
    const CQString spg_text = zeile.gib_element(erstes + 4);
    const int spg = als_zahl(spg_text, CBasisAuswertKonf::kein_wert);

    const unsigned modus = gib_app_modus();
    if (spg_text.isEmpty() || name.isEmpty() || blatt.isEmpty() ||
        nummer == CBasisAuswertKonf::kein_wert ||
        (spg == CBasisAuswertKonf::kein_wert && (modus == 0 || modus == 1))) {
        warne("konf_from_string", CQString(uebersetze("Fehlende Angaben :%1:").arg(text)));
        return nullptr;
    }

    auto* konf = new CBasisAuswertKonf(nummer, name, blatt);
    if (mit_jahr)
        konf->setze_jahr(als_zahl(zeile.gib_element(1), 0));
    konf->setze_evu(evu);
    konf->setze_spg(spg);

    QList<int> spalten;
    for (const QString& teil : zeile.gib_element(erstes + 5).split_zeichen(',', true)) {
        bool ok = false;
        const int wert = teil.toInt(&ok, 10);
        if (ok)
            spalten.append(wert);
    }
    konf->setze_spalten(spalten);
    konf->setze_filter(zeile.gib_element(erstes + 6).split_zeichen(',', true));
    konf->setze_variationen(zeile.gib_element(erstes + 7).split_zeichen(',', true));
    return konf;
}

QList<CBasisAuswertKonf*>& gib_geladene_konfigurationen()
{
    static QList<CBasisAuswertKonf*> liste;
    return liste;
}

void merke_konfiguration(CBasisAuswertKonf* konf)
{
    gib_geladene_konfigurationen().append(konf);
}

std::pair<int, int> einlesen(const CQString& dateiname)
{
    gib_geladene_konfigurationen().clear();
    CQIODatei datei(dateiname);
    if (!datei.oeffne(true, false, true, false, false)) {
        zeige_hinweis(CQString(uebersetze("Kann Datei %1 nicht zum Lesen oeffnen !").arg(dateiname)));
        return {0, 0};
    }
    datei.setze_sprache_codec(true);
    int angenommen = 0;
    int abgelehnt = 0;
    int zaehler = 0;
    CQString zeile;
    while (datei.lese_zeile(zeile, zaehler, true)) {
        if (CBasisAuswertKonf* konf = konf_from_string(zeile)) {
            merke_konfiguration(konf);
            ++angenommen;
        } else {
            warne("einlesen", CQString(uebersetze("Fehlerhafte Zeile (%1) in Datei %2")
                                           .arg(zaehler)
                                           .arg(dateiname)));
            ++abgelehnt;
        }
    }
    datei.schliesse();
    return {angenommen, abgelehnt};
}

namespace {

// Writes the lines to a temporary file beside ziel and puts it in ziel's
// place, so a failed write leaves ziel as it was.
bool schreibe_zeilen(const CQString& ziel, const QStringList& zeilen)
{
    const CQString temp(ziel + QStringLiteral(".tmp"));
    {
        CQIODatei datei(temp);
        if (!datei.oeffne(false, true, true, false, true))
            return false;
        datei.setze_sprache_codec(false);
        QTextStream* strom = datei.gib_stream();
        // Text the chosen encoding cannot hold is written as UTF-8 instead.
        if (strom && strom->codec()) {
            const QString alles = zeilen.join(QLatin1Char('\n'));
            if (!strom->codec()->canEncode(alles))
                datei.setze_utf8(false);
        }
        for (const QString& z : zeilen)
            datei.schreibe_zeile(CQString(z));
        if (strom)
            strom->flush();
        const bool ok = strom && strom->status() == QTextStream::Ok && datei.error() == QFile::NoError;
        datei.schliesse();
        if (!ok) {
            QFile::remove(temp);
            return false;
        }
    }
    if (!CSystemAllg::verschiebe_datei(als_pfad(temp), als_pfad(ziel), true)) {
        QFile::remove(temp);
        return false;
    }
    return true;
}

}  // namespace

bool aktualisiere_jobdatei(const CQString& jobdatei, const CQString& name, const CQString& blatt,
                           const CQString& zeile, const bool& loeschen)
{
    const CQString stempel(QStringLiteral("! ") +
                           QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss")));
    bool ergebnis = true;
    bool ersetzt = false;
    bool blatt_vergeben = false;
    QStringList gesammelt;

    if (QFileInfo::exists(jobdatei)) {
        CQIODatei datei(jobdatei);
        if (!datei.oeffne(true, false, true, false, false)) {
            zeige_hinweis(CQString(uebersetze("Kann Datei %1 nicht zum Lesen oeffnen !").arg(jobdatei)));
            return false;
        }
        datei.setze_sprache_codec(true);
        int zaehler = 0;
        CQString gelesen;
        while (datei.lese_zeile(gelesen, zaehler, false)) {
            const CQString text = gelesen.trimmed();
            if (!text.startsWith(QLatin1Char('!'))) {
                const CQIOZeileExcel teile = zerlege(text);
                const int anzahl = teile.gib_anzahl();
                const bool mit_jahr = anzahl > 0 && teile.gib_element(0) == QLatin1String("w");
                const unsigned erstes = mit_jahr ? 3 : 1;
                // A "w" line too short for name and sheet is kept like any
                // other line that is no entry.
                if (anzahl > 2 && static_cast<int>(erstes + 1) < anzahl) {
                    const CQString eintrag_name = teile.gib_element(erstes);
                    const CQString eintrag_blatt = teile.gib_element(erstes + 1);
                    if (eintrag_name == name) {
                        if (loeschen) {
                            gesammelt << stempel << QStringLiteral("! ") + text;
                        } else {
                            gesammelt << QStringLiteral("! ") + text << stempel << zeile;
                            ersetzt = true;
                        }
                        continue;
                    }
                    // Deleting stores no sheet, so it cannot clash.
                    if (!loeschen && eintrag_blatt == blatt) {
                        zeige_hinweis(CQString(
                            uebersetze("Blatt '%1' ist bereits in Auswertung '%2' angegeben !")
                                .arg(eintrag_blatt, eintrag_name)));
                        ergebnis = false;
                        blatt_vergeben = true;
                    }
                }
            }
            gesammelt << text;
        }
        datei.schliesse();
        // Two entries would write the same sheet: the file stays as it is.
        if (blatt_vergeben) return false;

        const CQString sicherung(jobdatei + QStringLiteral("_bak"));
        setze_wartecursor(true);
        QFile quelle(jobdatei);
        if (!quelle.open(QIODevice::ReadOnly)) {
            zeige_hinweis(CQString(uebersetze("Kann Datei %1 nicht zum Lesen oeffnen !").arg(jobdatei)));
            ergebnis = false;
        } else {
            quelle.close();
            if (!CSystemAllg::kopiere_datei(als_pfad(jobdatei), als_pfad(sicherung))) {
                zeige_hinweis(
                    CQString(uebersetze("Kann Datei %1 nicht zum Schreiben oeffnen !").arg(sicherung)));
                ergebnis = false;
            }
        }
        QCoreApplication::processEvents();
        setze_wartecursor(false);
    }

    if (!ersetzt && !loeschen)
        gesammelt << stempel << zeile;

    if (!schreibe_zeilen(jobdatei, gesammelt)) {
        zeige_hinweis(CQString(uebersetze("Kann Datei %1 nicht zum Schreiben oeffnen !").arg(jobdatei)));
        ergebnis = false;
    }
    return ergebnis;
}

bool schreibe_auswertejob(const CQString& jobdatei, const CQString& name, const CQString& blatt,
                          const CQString& zeile, const bool& loeschen)
{
    return aktualisiere_jobdatei(jobdatei, name, blatt, zeile, loeschen);
}
