// Windows listing the stored aging models and cost models that match the
// key chosen in their filter. Plain mode (module menu, MDI sub-window):
// show, edit, new with the marked key, new, delete and (aging list) CSV
// output. Choice mode (inside a modal dialog): the add button takes the
// marked model over and accepts the dialog; the caller then reads
// gib_gewaehlte_id. Every query goes through a template model the list
// owns: its key is the filter state.
#pragma once

#include "asset/asset_datenbank.h"
#include "asset/cbasismengekey.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class CAlterungsModell;
class CBasisMengeObject;
class CBasismengeFilter;
class CFilterAlterungsModellWidget;
class CFilterKostenModellWidget;
class CKostenModell;
class COVmisc;
class CQMdiSubWindow;
class CSqlAbfrage;
class CSqlFelder;
class CTableWidget;
class CVDNmisc;
class QDialog;

namespace Ui {
class ui_ListeAlterungsModelle;
}

// What both lists share; the kind of model is the derived list's.
class CListeModelle : public CWidget {
    Q_OBJECT
public:
    ~CListeModelle() override;

    // Plain mode: a new MDI sub-window of the main window, shown.
    void zeige_im_mdi_fenster();
    // The model taken over in choice mode; -1 when none.
    int32_t gib_gewaehlte_id() const { return fgewaehlte_id; }
    // Runs the template's query with the filter's key and refills.
    void liste_objekte();
    void setze_signale_gesperrt(bool gesperrt);

    bool ist_auswahlmodus() const { return fauswahl; }
    CTableWidget* gib_tabelle() const { return ftabelle; }
    const QStringList& gib_spalten() const { return fspalten; }
    CQMdiSubWindow* gib_mdi_fenster() const { return fmdi_fenster; }
    Ui::ui_ListeAlterungsModelle* gib_form() const { return form.get(); }
    // The list statement for the template's key, the texts bound to werte.
    virtual CQString baue_anweisung(CSqlFelder& werte) const = 0;
    // The context-menu entries offered for the marked rows (empty: none).
    QStringList gib_menue_eintraege() const;

public slots:
    void addobject_slot();
    void filter_slot(int ajmode);
    void SlotmouseReleaseEvent();
    void Slot_Delete();
    void Slot_Anzeigen();
    void Slot_Edit();
    void Slot_Neu();
    void Slot_liste_objekte(CBasisMengeKey aschluessel);
    void display1();

protected:
    CListeModelle(QWidget* parent, const CQString& name, QDialog* auswahldialog, bool auswahl,
                  const CBasisMengeKey& schluessel);

    // Common set-up of both constructors.
    void initialisiere_liste();

    // --- What the kind of model decides
    virtual CBasisMengeObject& vorlage() const = 0;
    virtual void lege_vorlage_an() = 0;
    // Plain mode: the key the list starts with.
    virtual void lade_startmodell() {}
    virtual CBasismengeFilter* erzeuge_filter() = 0;
    virtual void setze_spalten() = 0;
    virtual bool spalte0_fest() const { return true; }
    virtual unsigned int tabelle() const = 0;
    // Template check before a query; false with its error text.
    virtual bool pruefe_vorlage(CQString& fehler) = 0;
    // Reads the current row of the query into the template.
    virtual bool lies_zeile(CSqlAbfrage& abfrage) = 0;
    virtual void fuege_zeile_an() = 0;
    virtual QString zugriffsfehler() const = 0;
    virtual QString text_uebernehmen() const = 0;
    virtual QString text_anzeigen() const = 0;
    virtual QString text_bearbeiten() const = 0;
    virtual QString text_neu() const = 0;
    virtual QString text_loeschen(bool mehrere) const = 0;
    // Reads the model into the template and deletes it; false with the
    // message box text (empty: stop without a message).
    virtual bool loesche_modell(int id, QString& meldung) = 0;
    virtual void zeige_modell(int id) = 0;
    virtual void bearbeite_modell(int id) = 0;
    virtual void neues_modell(int id) = 0;
    virtual void neues_modell_leer() = 0;
    // The template's key widened so that a model with that key shows.
    virtual void erweitere_schluessel(const CBasisMengeKey& aschluessel) = 0;
    virtual void verbinde_csv() {}
    virtual void nach_loeschen() {}
    virtual void nach_liste() {}
    // Plain mode after the editor ran on the model (the last one edited).
    virtual void nach_bearbeiten(int id);

    void setze_zelle(int zeile, int spalte, const QString& text);
    void setze_id(int zeile, int id);
    int zeilen_id(int zeile) const;
    int anzahl_markiert() const;
    // The top row of every marked range, range after range.
    std::vector<int> obere_ids() const;
    // Every marked row, range after range, top to bottom.
    std::vector<int> markierte_ids() const;
    void zeige_fehler(const QString& text);

    std::unique_ptr<Ui::ui_ListeAlterungsModelle> form;
    CBasismengeFilter* ffilter = nullptr;
    int32_t fgewaehlte_id = -1;
    QDialog* fauswahldialog = nullptr;
    CQMdiSubWindow* fmdi_fenster = nullptr;
    CTableWidget* ftabelle = nullptr;
    QStringList fspalten;
    bool fsignale_gesperrt = false;
    bool fspannungsebene = false;
    bool fauswahl = false;
    CBasisMengeKey fauswahlschluessel;
    CAssetBindung fbindung;
};

class CListeAlterungsModelle : public CListeModelle {
    Q_OBJECT
public:
    // Plain mode: the module menu's list (delete on close).
    CListeAlterungsModelle(COVmisc* misc, CVDNmisc* vdnmisc, QWidget* parent, const CQString& name);
    // Choice mode inside the dialog, filtered by the key.
    CListeAlterungsModelle(QDialog* dialog, const CQString& name, const CBasisMengeKey& schluessel);
    ~CListeAlterungsModelle() override;

    CFilterAlterungsModellWidget* gib_filter() const;
    CAlterungsModell* gib_vorlage() const { return fvorlage.get(); }
    CQString baue_anweisung(CSqlFelder& werte) const override;
    // Writes the table as CSV; empty on success, else the error text.
    CQString schreibe_csv(const QString& datei);

public slots:
    void Slot_CSV();

protected:
    CBasisMengeObject& vorlage() const override;
    void lege_vorlage_an() override;
    void lade_startmodell() override;
    CBasismengeFilter* erzeuge_filter() override;
    void setze_spalten() override;
    unsigned int tabelle() const override;
    bool pruefe_vorlage(CQString& fehler) override;
    bool lies_zeile(CSqlAbfrage& abfrage) override;
    void fuege_zeile_an() override;
    QString zugriffsfehler() const override;
    QString text_uebernehmen() const override;
    QString text_anzeigen() const override;
    QString text_bearbeiten() const override;
    QString text_neu() const override;
    QString text_loeschen(bool mehrere) const override;
    bool loesche_modell(int id, QString& meldung) override;
    void zeige_modell(int id) override;
    void bearbeite_modell(int id) override;
    void neues_modell(int id) override;
    void neues_modell_leer() override;
    void erweitere_schluessel(const CBasisMengeKey& aschluessel) override;
    void verbinde_csv() override;

private:
    std::unique_ptr<CAlterungsModell> fvorlage;
};

// The cost model list is declared beside.
#include "asset/clistekostenmodelle.h"
