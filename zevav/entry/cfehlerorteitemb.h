// Standard editor of one fault location of an electricity fault: code,
// outage type, cause, outage duration, damage answer, equipment and the
// linked damages. Every edit goes straight into the bound record.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <functional>
#include <utility>
#include <vector>

class CComboBox;
class CErfassungsform;
class CFehlerortKundenitem;
class CLineEdit;
class CPopupAuswahl;
class CStoerung;
class CVDNFehlerort;
class CZeitLineEdit;
class QCloseEvent;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;

// Chooses a station for the record (customer version 5): writes its
// identifier and name into the record and answers true when accepted. Set by
// the supply-interruption generator; empty while that is absent.
using FStationsauswahl = std::function<bool(CVDNFehlerort* fehlerort, QWidget* eltern)>;
FStationsauswahl& gib_fehlerort_stationsauswahl();

class CFehlerorteItemB : public CWidget {
    Q_OBJECT
public:
    explicit CFehlerorteItemB(QWidget* parent);
    ~CFehlerorteItemB() override;

    void verberge_nummer();
    void verberge_schaden_und_dauer();
    // Binds the record (not owned) and loads it; form may be null.
    void setze_fehlerort(CVDNFehlerort* fehlerort, CErfassungsform* erfassung, CFehlerortKundenitem* kundenitem);
    CVDNFehlerort* gib_fehlerort() const { return ffehlerort; }
    void setze_nummer(int nr);
    int gib_nummer() const { return fnummer; }
    void setze_loeschen_gesperrt(bool gesperrt);
    // False: the fault is read-only; the slots write nothing.
    void setze_bearbeitbar(bool bearbeitbar);
    bool ist_bearbeitbar() const { return fbearbeitbar; }
    // The texts of the linked damages, joined by "; ".
    CQString gib_schadenstext() const;

    // The faulty-equipment choice of a switching failure: rows (identifier,
    // name) and the current identifier; true with the chosen identifier
    // (empty when no row was chosen) when accepted. Replaceable so that the
    // choice can be made without a modal dialog.
    using Betriebsmittelzeilen = std::vector<std::pair<CQString, CQString>>;
    std::function<bool(const Betriebsmittelzeilen& zeilen, const CQString& aktuell, CQString& gewaehlt)>
        fwaehle_betriebsmittel;

    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* fnrLabel = nullptr;
    QPushButton* fdeleteButton = nullptr;
    QFrame* line2 = nullptr;
    QFrame* abschlussline = nullptr;
    QPushButton* fgbetriebsmittelButton = nullptr;
    CLineEdit* fgbetriebsmittelEdit = nullptr;
    QLabel* fehlerorttextLabel = nullptr;
    CPopupAuswahl* ffehlerortAuswahl = nullptr;
    QLabel* fausdauertextLabel = nullptr;
    CZeitLineEdit* fausdauerEdit = nullptr;
    QLabel* fhtextLabel = nullptr;
    QLabel* fehlerorttextLabelEDFS = nullptr;
    CPopupAuswahl* ffehlerortAuswahlEDFS = nullptr;
    QLabel* fausfallarttextLabel = nullptr;
    CPopupAuswahl* fausfallartAuswahl = nullptr;
    QPushButton* buttonEDBerechnen = nullptr;
    QLabel* fursachetextLabel = nullptr;
    CPopupAuswahl* fursacheAuswahl = nullptr;
    QLabel* fschaedentextLabel = nullptr;
    CComboBox* fschaedencheckBox = nullptr;
    QPushButton* fbetriebsmittelButton = nullptr;
    CLineEdit* fbetriebsmittelEdit = nullptr;
    CLineEdit* ftextlineEdit = nullptr;
    QLabel* ltgtypLabel = nullptr;
    CLineEdit* fltgtypEdit = nullptr;
    QLabel* stklaengeLabel = nullptr;
    CLineEdit* fstklaengelEdit = nullptr;
    QPushButton* fschadenerfassungButton = nullptr;
    QLabel* fschadentextLabel = nullptr;
    QLabel* kabeltypLabel = nullptr;
    CComboBox* fkabeltypCB = nullptr;

signals:
    void entferne_item_signal(CFehlerorteItemB* item);

public slots:
    void entferne_item();
    void auswahl_geaendert(CPopupAuswahl* aauswahl);
    void pruefe_betriebsmittelEdit();
    virtual void betriebsmittelkennung_slot();
    virtual void ausdauerChanged_slot(bool avalid);
    virtual void morbrinbetriebsmittel_slot();
    virtual void schadenerfassung_slot();
    virtual void AusdauerBerechnenSlot();
    virtual void gBetriebsmittelButtonSlot();
    virtual void gBetriebsmittelTextSlot();
    virtual void schadenChangedSlot();
    virtual void ltgtypTextSlot();
    virtual void ltglaengeTextSlot();
    virtual void kabeltyp_slot();

protected:
    // A closed item gives its pick lists back: the record must not call
    // into them once the item is gone.
    void closeEvent(QCloseEvent* event) override;

private:
    void baue_form();
    void setze_ladevorgang(bool an);
    void lade_werte();
    void setze_schadensrahmen();
    // Customer version 43: the cable types of a code (loading: without
    // writing into the record).
    void aktualisiere_kabeltyp(const CQString& code, bool schreiben);
    void loese_eingaben();
    // After a refused choice the field shows the record's value again.
    void zeige_gespeichert(CPopupAuswahl* aauswahl);
    CStoerung* gib_stoerung() const;
    // Bound, loaded and open for writing.
    bool darf_schreiben() const;
    void pruefe_begrenzt();
    bool waehle_betriebsmittel_im_dialog(const Betriebsmittelzeilen& zeilen, const CQString& aktuell,
                                         CQString& gewaehlt);

    CVDNFehlerort* ffehlerort = nullptr;
    CErfassungsform* ferfassung = nullptr;
    CFehlerortKundenitem* fkundenitem = nullptr;
    int fnummer = 0;
    bool fschaden_dauer_verborgen = false;
    bool fladen = false;
    bool fbearbeitbar = true;
};
