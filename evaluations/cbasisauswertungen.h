// Base of every evaluation: identity and selection, result kinds, grouping
// kinds and the computed table, the variation and filter-setting blocks, row
// actions, stored configurations and the message form.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QMap>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <atomic>
#include <iosfwd>
#include <set>

class CBasisAuswertKonf;
class CBasisAuswertungControl;
class CCDateiLog;
class CDatumValidator;
class CDBTabelle;

namespace o2_zevav {
class MAuswertungAnfrage;
class MAuswertungAntwort;
}  // namespace o2_zevav

class CBasisAuswertungen : public QObject, public CObjekt {
    Q_OBJECT
public:
    ORV_KLASSE

    using Ergebnis = QPair<int, bool>;  // (result-kind number, active)
    using Fehlermeldung = QPair<QString, QString>;  // (key, text)

    static constexpr unsigned int kUngueltig = 99999999;

    CBasisAuswertungen(QObject* parent, const CQString& name);
    ~CBasisAuswertungen() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // The evaluation is in the process-wide registry (it owns its control
    // and its configuration then).
    bool ist_registriert() const;

    // Position in ergall of the active result kind a (index into erg_typ);
    // 0 when out of range or not found.
    int gib_ergebnisindex(int a) const;

    // Lifecycle, identity and selection.
    virtual bool starte_steuerung();
    virtual void registriere();
    virtual void auswertung_beendet();
    virtual int gib_aktuelle_auswertung();
    virtual std::set<CQString> gib_evu_menge();
    virtual QMap<CQString, CQString> gib_evu_liste();
    virtual int gib_anzahl_sondereintraege();
    virtual std::set<int> gib_spannungsgruppen();
    virtual bool werte_aus(bool interaktiv);
    virtual bool gib_zusatzmerker();

    // Result texts, configuration and names.
    virtual CQString gib_aktive_ueberschrift(int a);
    virtual int gib_aktives_format(int a);
    virtual CQString lese_konfiguration();
    virtual void schreibe_konfiguration(CQString text);
    virtual CQString gib_ergebnisueberschrift(int i);
    virtual CQString gib_ergebnisbedeutung(int i);
    virtual void setze_modus(int modus);
    virtual int gib_modus();
    virtual bool uebernehme_konfiguration(CBasisAuswertKonf* konf);
    virtual CQString gib_auswertungsname();
    virtual void setze_auswertungsname(CQString name);
    virtual CQString gib_blattname();

    // Display capabilities.
    virtual bool zeige_einstellungen();
    virtual bool ohne_jahr();
    virtual bool ohne_netzbetreiber();
    virtual bool ohne_spannungsgruppe();
    virtual bool zeige_variationen();
    virtual bool zeige_konfiguration();

    // Row actions. Batch actions get the negative number of marked rows,
    // then each marked row in ascending order, then -1.
    virtual void setze_hoehere_gewalt(int zeile);
    virtual CQString gib_text_hoehere_gewalt();
    virtual CQString gib_tipp_hoehere_gewalt();
    virtual bool mit_hoeherer_gewalt();
    virtual void zeige_maske(int zeile);
    virtual CQString gib_text_maske();
    virtual CQString gib_tipp_maske();
    virtual bool mit_maske();
    virtual void loesche_zeile(int zeile);
    virtual CQString gib_text_loeschen();
    virtual CQString gib_tipp_loeschen();
    virtual bool mit_loeschen();
    virtual void verschiebe_zeile(int zeile);
    virtual CQString gib_text_verschieben();
    virtual CQString gib_tipp_verschieben();
    virtual bool mit_verschieben();
    virtual void setze_bearbeitung_abgeschlossen(int zeile);
    virtual CQString gib_text_bearbeitung_abgeschlossen();
    virtual CQString gib_tipp_bearbeitung_abgeschlossen();
    virtual bool mit_bearbeitung_abgeschlossen();
    virtual bool mit_aktion();
    virtual void fuehre_aktion_aus();
    virtual CQString gib_text_aktion();
    virtual CQString gib_tipp_aktion();
    // An evaluation's own filter dialog, on the GUI thread; the view shows
    // its button when offered.
    virtual bool hat_filteraktion();
    virtual CQString gib_filter_aktionstext();
    virtual CQString gib_filter_tooltip();
    virtual void filteraktion();

    // Result kinds, grouping kinds and result table.
    virtual int gib_anzahl_aktive_ergebnisse();
    virtual void baue_aktive_varianten();
    virtual unsigned int gib_hoechste_ergebnisnummer();
    virtual int gib_anzahl_ergebnisse();
    virtual bool ist_ergebnis_aktiv(int i);
    virtual unsigned int gib_ergebnisnummer(int i);
    virtual CQString gib_ergebnisvariable(int i);
    virtual void setze_ergebnis_aktiv(int i, bool b);
    virtual bool ist_summierbar(int a);
    virtual bool gib_exportmerker();
    virtual void fuege_gruppierung_ein(int art, const int& position);
    virtual int gib_anzahl_gruppierungen();
    virtual unsigned int gib_gruppierung(int i);
    virtual void loesche_zaehler();
    virtual CQString gib_gruppierungsueberschrift(int i);
    virtual int gib_gruppierungsformat(int i);
    virtual int gib_anzahl_zeilen();
    virtual int gib_anzahl_spalten();
    virtual int gib_start_summenspalte();
    virtual void setze_start_summenspalte(int spalte);
    virtual bool ist_summenspalte(int j);
    virtual bool bilde_summen();
    virtual void summiere_geaendert(bool b);
    virtual void setze_summiere(bool b);
    virtual int gib_genauigkeit(int j);
    virtual int gib_farbe(int j);
    virtual unsigned int gib_spaltentyp(int j);
    virtual CQString gib_spaltenname(int j);
    virtual CQString gib_spalteninfo(int j);
    virtual QVariant gib_wert(int j);
    virtual bool erste_zeile();
    virtual bool naechste_zeile();
    virtual bool lade_zeile(int position);
    virtual bool mit_farben();
    virtual CQString gib_titel();

    // Variation descriptors.
    virtual CQString gib_variationsname(int i, const bool& nur_name);
    virtual CQString gib_variationslabel(int i);
    virtual CQString gib_variationstipp(int i);
    virtual unsigned int gib_variationsart(int i);
    virtual unsigned int gib_variationskennung(int i);
    virtual bool ist_variation_gewaehlt(int i);
    virtual bool setze_variation_gewaehlt(int i, bool b);
    virtual bool hat_variation_knopf(int i);
    virtual bool zeigt_variation_wert(int i);
    virtual bool setze_variation_zeigt_wert(int i, bool b);
    virtual bool ist_variation_gesperrt(int i);
    virtual QStringList gib_variationsliste(int i);
    virtual void loesche_auswahl();
    virtual void setze_auswahl(CQString name, bool gewaehlt, int kennung, int art, CQString label,
                               CQString tooltip);
    virtual void setze_variationswert(CQString wert, bool zeigt, int kennung);
    virtual void fuege_variationseintrag_an(CQString eintrag, int kennung);
    virtual void waehle_variationswert(int i, CQString wert);
    virtual CQString gib_variationswert(int i);
    virtual void setze_variationswert_an(int i, CQString wert);
    virtual void markiere_variante(int kennung);

    // Filter-setting descriptors.
    virtual CQString gib_filtername(int i, const bool& nur_name);
    virtual CQString gib_filterlabel(int i);
    virtual CQString gib_filtertipp(int i);
    virtual unsigned int gib_filterart(int i);
    virtual unsigned int gib_filterkennung(int i);
    virtual bool ist_filter_gewaehlt(int i);
    virtual bool setze_filter_gewaehlt(int i, bool b);
    virtual bool hat_filter_knopf(int i);
    virtual bool zeigt_filter_wert(int i);
    virtual bool setze_filter_zeigt_wert(int i, bool b);
    virtual bool ist_filter_gesperrt(int i);
    virtual bool ist_filter_unsichtbar(int i);
    virtual QStringList gib_filterliste(int i);
    virtual void loesche_auswahl_zwei();
    virtual void setze_auswahl_zwei(CQString name, bool gewaehlt, int kennung, int art, CQString label,
                                    CQString tooltip);
    virtual void setze_filterwert(CQString wert, bool zeigt, int kennung);
    virtual void fuege_filtereintrag_an(CQString eintrag, int kennung);
    virtual void waehle_filterwert(int i, CQString wert);
    virtual CQString gib_filterwert(int i);
    virtual void setze_filtertext(int i, CQString text);
    virtual void sperre_filter(int kennung);
    virtual bool ist_filter_kennung_gewaehlt(int kennung);

    // Year, columns, matching, search terms and message form.
    virtual void setze_standardjahr();
    virtual std::set<int> gib_jahre();
    virtual int gib_jahr();
    virtual void setze_jahr(unsigned int jahr);
    virtual void baue_spalten();
    virtual bool hat_filter();
    virtual void setze_steuerung(QObject* steuerung);
    virtual bool passt_muster(const CQString& muster, const CQString& text);
    virtual bool ist_ja_nein(const CQString& text, bool ja);
    virtual void fuege_suchbegriff_an(int* schluessel, const bool& neu);
    virtual CQString gib_auswertungstypname(int typ);
    virtual CDBTabelle* gib_suchkatalog(int* schluessel);
    virtual void rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage);
    virtual void rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort);
    // True when the evaluation is computed in the desktop (berechne_lokal on
    // the worker) rather than by the server's evaluation service.
    virtual bool rechnet_lokal() const;
    // The desktop computation: builds the columns and the rows that the row
    // export then reads; false (with fehlertext) when it fails.
    virtual bool berechne_lokal();
    // Stores the sector's control and shows it; false (control deleted and
    // forgotten) when it does not start.
    bool starte_mit_steuerung(CBasisAuswertungControl* control);

    CQString sauswertungsname;
    CQString auswerteevu;
    CQString fsja;
    CQString fsnein;
    CQString fspace;
    CQString fehlertext;
    int auswertejahr = 0;
    int auswertespg = static_cast<int>(kUngueltig);
    int erg_all = 0;
    int erg_col = 0;
    int var_col = 0;
    int act_row = 0;
    int num_of_colums = 0;
    int num_of_rows = 0;
    int start_summe_col = 0;
    int fbreite_einstellungen = 0;
    bool b_fehler = false;
    CCDateiLog* fprotokoll = nullptr;
    CBasisAuswertKonf* fkonfiguration = nullptr;
    QVector<Ergebnis> ergall;
    QVector<Ergebnis> ergall_base;
    QVector<int> type_vector;
    QVector<int> erg_typ;
    QVector<int> var_typ;
    QVector<QVariant> value_vector;
    QVector<CQString> name_vector;
    QVector<CQString> info_vector;
    QVector<int> farb_vector;
    QVector<int> precision_vector;
    QVector<bool> bsumme_vector;
    QVector<int> combo_such_vector;
    QVector<Fehlermeldung> fehlermeldungen;
    int aktuelle_auswertung = static_cast<int>(kUngueltig);
    int fawmode = 0;
    bool b_vari_jahr = false;
    bool b_filter = false;
    bool bildesummen = true;
    bool b_summiere = true;
    CDatumValidator* fdatumvalidator = nullptr;
    QObject* fsteuerung = nullptr;

    int num_of_variation = 0;
    QVector<CQString> name_variation_vector;
    QVector<CQString> label_variation_vector;
    QVector<CQString> buttname_variation_vector;
    QVector<bool> checked_variation_vector;
    QVector<bool> button_variation_vector;
    QVector<bool> checked_buttvariation_vector;
    QVector<bool> disabled_variation_vector;
    QVector<QStringList> combo_variation_vector;
    QVector<int> type_variation_vector;
    QVector<unsigned int> class_variation_vector;
    QVector<CQString> ToolTip_variation_vector;

    int num_of_settings = 0;
    QVector<CQString> name_settings_vector;
    QVector<CQString> label_settings_vector;
    QVector<CQString> buttname_settings_vector;
    QVector<bool> checked_settings_vector;
    QVector<bool> button_settings_vector;
    QVector<bool> checked_buttsettings_vector;
    QVector<bool> disabled_settings_vector;
    QVector<QStringList> combo_settings_vector;
    QVector<int> type_settings_vector;
    QVector<unsigned int> class_settings_vector;
    QVector<CQString> ToolTip_settings_vector;

    // Set by the GUI thread, read by the computation between rows.
    std::atomic<bool> fabbruch{false};
    bool b_aw_seq = false;
};

// Display name of an evaluation type by the current sector interface;
// "?saw_name?" when none is current.
CQString gib_sektor_auswertungsname(int typ);
// Makes gib_sektor_auswertungsname the program-wide display name of an
// evaluation type (auswertungstyp_text).
void registriere_auswertungstyp_namen();
// A warning box of the evaluation window with the single button "Ok".
void zeige_auswertungswarnung(const QString& titel, const QString& text);
// True for the customer versions 91 and 92.
bool ist_auswertungsversion();
