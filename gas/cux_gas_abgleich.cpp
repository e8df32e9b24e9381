// Re-reading the gas data and the takeover of faults from the customer's
// GIS database.
#include "gas/cux_gas.h"

#include "gas/cgasthread.h"

#include "gas/cux_gas_befehle_intern.h"
#include "gas/gas_befehl_dienste.h"
#include "gas/gas_formular_dienste.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasnetzbetreiberdata.h"
#include "gas/model/gas_verbindung.h"
#include "gas/model/registrierung_gas.h"

#include "evaluations/cawauswahlliste.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/einstellungswerte.h"

#include <QPointer>

#include <algorithm>

using gasbefehl::tr;

namespace {

// At most this many rows may be marked; 10 when unset or unusable.
int gib_anzahl_masken()
{
    const int anzahl = gib_int_einstellung("/Privat/Anzahl_Masken");
    return anzahl <= 0 || anzahl == 99999999 ? 10 : anzahl;
}

QString gib_ereignistext(const QString& tolvex_code)
{
    const auto& uebersetze = gib_gas_befehlsdienste().uebersetze_gis_ereignis;
    if (!uebersetze) return QString();
    const CGasInfoBasis* katalog = CGasInfoBasis::finde_katalog(CQString("Unfallart"));
    return katalog ? QString(katalog->gib_text2_zu_text1(CQString(uebersetze(tolvex_code)))) : QString();
}

}  // namespace

void CUX_Gas::SlotDatenabgleich()
{
    if (!ist_gas_db_verbunden()) {
        gasbefehl::hinweis(QString(), tr("Funktion 'Datenabgleich' nur verfügbar, wenn Datenbank verbunden ist."));
        return;
    }
    const SGasFormularZahlen z = zaehle_gasformulare();
    const int offen = z.netze + z.stoerungen + z.odorierungen;
    const int bearbeitet = z.netze_in_bearbeitung + z.stoerungen_in_bearbeitung + z.odorierungen_in_bearbeitung;
    const QString frage = bearbeitet > 0 ? tr("Alle Daten sichern, dann Datenbank neu einlesen ?")
                                         : tr("Alle Fenster schliessen, dann Datenbank neu einlesen ?");
    if (offen > 0 && !gasbefehl::frage_ja(frage)) return;
    {
        gasbefehl::CWartecursor cursor;
        leere_arbeitsspeicher();
    }
    lese_datenbank_neu_ein();
}

void CUX_Gas::SlotVADROAbgleich()
{
    if (!ist_gas_db_verbunden()) {
        gasbefehl::hinweis(QString(),
                           tr("Funktion 'Datenübernahme von GIS' nur verfügbar, wenn Datenbank verbunden ist."));
        return;
    }
    if (!gasbefehl::frage_ja(tr("Bei Datenübernahme von GIS muß Datenbank neu eingelesen werden!") + "\n" +
                             tr(" -- Datenübernahme von GIS fortfahren?")))
        return;
    {
        gasbefehl::CWartecursor cursor;
        schliesse_alle_fenster();
    }
    leere_arbeitsspeicher();
    lese_datenbank_neu_ein();

    const SGasBefehlsDienste& dienste = gib_gas_befehlsdienste();
    std::vector<CGasStoerung*> uebernommen;
    if (!dienste.gib_gis_kandidaten || !dienste.uebernimm_gis_kandidat) {
        melde_nicht_verfuegbar(tr("Datenübernahme GIS"));
    } else {
        QPointer<CAwAuswahlliste> liste =
            new CAwAuswahlliste(gib_qt_hauptfenster(), CQString("PopupView"), false);
        const QSize minimum = liste->minimumSizeHint();
        liste->resize(std::max(940, minimum.width()), std::max(410, minimum.height()));
        liste->setWindowTitle(tr("Auswahl der zu importierenden Störungen"));
        liste->setze_mehrfachauswahl(true);
        liste->setze_spalte(0, CQString(tr("TOLVEX-Nr")), -1);
        for (const char* kopf : {"Meldungseingang", "Ort", "Betroffenes KC", "Netzbetreiber", "TOLVEX-Status",
                                 "Alarmstufe", "Ereignis", "Fehlermeldung"})
            liste->neue_spalte(CQString(tr(kopf)));
        if (gib_sv_gas_gis_import_anzeige().gib_wert() == E_JA) liste->setze_max_markierungen(gib_anzahl_masken());
        const std::vector<SGasGisKandidat> kandidaten = dienste.gib_gis_kandidaten();
        {
            gasbefehl::CWartecursor cursor;
            for (const SGasGisKandidat& k : kandidaten)
                liste->neue_zeile(
                    QList<QVariant>{QVariant(k.tolvex_nummer), QVariant(k.meldungseingang), QVariant(k.ort),
                                    QVariant(k.betroffenes_kc),
                                    QVariant(QString(
                                        CGasNetzBetreiberData::gib_netzbetreibername(CQString(k.netzbetreiber)))),
                                    QVariant(k.tolvex_status), QVariant(k.alarmstufe),
                                    QVariant(gib_ereignistext(k.ereignis)), QVariant(k.fehlermeldung)},
                    false);
        }
        const bool angenommen = liste->exec() == QDialog::Accepted;
        if (angenommen && liste) {
            gasbefehl::CWartecursor cursor;
            for (int zeile : liste->gib_auswahl()) {
                const QString nummer = liste->gib_wert(zeile, 0).toString();
                const auto k = std::find_if(kandidaten.begin(), kandidaten.end(),
                                            [&](const SGasGisKandidat& c) { return c.tolvex_nummer == nummer; });
                if (k == kandidaten.end()) continue;
                if (CGasStoerung* stoerung = dienste.uebernimm_gis_kandidat(*k)) uebernommen.push_back(stoerung);
            }
        }
        delete liste;
    }
    gasbefehl::CWartecursor cursor;
    if (CGasDatenDock* dock = gib_datendock()) dock->baue_stoerungsbaum_neu();
    SlotAktualisiereMeldungsliste();
    aktualisiere_fensterzustand();
    if (gib_sv_gas_gis_import_anzeige().gib_wert() == E_JA)
        for (CGasStoerung* stoerung : uebernommen) zeige_stoerung(stoerung, false, true);
}
