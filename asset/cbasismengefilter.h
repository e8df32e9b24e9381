// Form for a quantity key, field by field: capture year, operator, voltage
// group (level), object class, subclass, two types and construction year.
// Filter mode offers the values that stand for all; entry mode only the
// codes of one record. The base reports nothing itself: derived filters
// decide in their virtual operations how a change is reported.
#pragma once

#include "asset/cbasismengeobject.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QString>

#include <memory>
#include <set>

class CInfoBasisInterface;
class CPopupAuswahl;
class CSpinBox;

namespace Ui {
class ui_FilterMengeObject;
}

class CBasismengeFilter : public CWidget {
    Q_OBJECT
public:
    CBasismengeFilter(QWidget* parent, const CQString& name, const CBasisMengeObject& aobjekt, bool afiltermodus);
    ~CBasismengeFilter() override;

    // Takes over the object and shows its key; aaktiv false locks the key
    // fields (and hides the operator button for good).
    virtual void setze_objekt(const CBasisMengeObject& aobjekt, bool aaktiv);
    // After every change of the key by the user.
    virtual void filter_geaendert() {}
    // Whether count, second count and value are used, with their captions.
    virtual void zeige_anzahl(bool abshow, const CQString& label);
    virtual void zeige_anzahl1(bool abshow, const CQString& label);
    virtual void zeige_dwert(bool abshow, const CQString& label);
    // Before the dependent fields are rebuilt.
    virtual void werte_zuruecksetzen() {}

    void blockiere_signale(bool an);
    // Shows a key the user may not change.
    void sperre_auswahl();
    void zeige_schluessel();
    static QString gib_fett_vorlage();

    const CBasisMengeObject& gib_objekt() const { return fobjekt; }
    bool gib_anzahl_benutzt() const { return fobjekt.fmit_anzahl; }
    bool gib_anzahl1_benutzt() const { return fobjekt.fmit_anzahl1; }
    bool gib_dwert_benutzt() const { return fobjekt.fmit_dwert; }
    QString gib_anzahl_text() const { return fobjekt.ftext_anzahl; }
    QString gib_anzahl1_text() const { return fobjekt.ftext_anzahl1; }
    QString gib_dwert_text() const { return fobjekt.ftext_dwert; }
    bool ist_filtermodus() const { return ffiltermodus; }
    bool ist_blockiert() const { return fblockiert; }

signals:
    void auswahl_geandert_signal(int amode);
    void zeige_anzahl_signal(int amode, bool abshow, QString label);

public slots:
    void checkAlle_slot(int state);
    void checkLeer_slot(int state);
    void netzbetreiber_slot();
    void object_geandert_slot(CPopupAuswahl* aauswahl, bool abrest = false);
    void komponente_geandert_slot(CPopupAuswahl* aauswahl, bool abrest = false);
    void typ1_geandert_slot(CPopupAuswahl* aauswahl, bool abrest = false);
    void typ2_geandert_slot(CPopupAuswahl* aauswahl, bool abrest = false);
    void spannung_geandert_slot(CPopupAuswahl* aauswahl, bool abrest = false);

protected:
    void initialisiere();
    // Attaches a catalogue without the excluded key prefixes.
    void haenge_liste_an(CPopupAuswahl* feld, CInfoBasisInterface* liste);
    void zeige_zeile(QWidget* beschriftung, QWidget* feld, bool zeigen);
    void richte_typ1_ein(bool abrest);
    void richte_typ2_ein(bool abrest);
    void drei_wertoperationen(bool mit_objekt);
    CBasisMengeKey& schluessel() { return fobjekt.fschluessel; }

    CBasisMengeObject fobjekt;
    CSpinBox* fjahrSpinBox = nullptr;
    CSpinBox* fbaujahrSpinBox = nullptr;
    std::unique_ptr<Ui::ui_FilterMengeObject> form;
    bool fspannungsebene = false;
    std::set<CQString> fausschluss;
    CInfoBasisInterface* fspannungsliste = nullptr;
    bool ffiltermodus = true;
    bool fblockiert = false;

private:
    bool feigene_spannungsliste = false;
};

// The filter of the quantity list window (filter mode) and of the quantity
// object dialog (entry mode).
class CFilterMengeWidget : public CBasismengeFilter {
    Q_OBJECT
public:
    CFilterMengeWidget(QWidget* parent, const CQString& name, const CBasisMengeObject& aobjekt, bool afiltermodus);
    ~CFilterMengeWidget() override;

    void filter_geaendert() override;
    void zeige_anzahl(bool abshow, const CQString& label) override;
    void zeige_anzahl1(bool abshow, const CQString& label) override;
    void zeige_dwert(bool abshow, const CQString& label) override;

    void setze_mengeobjekt(const CBasisMengeObject& aobjekt, bool aaktiv);
    void zeige_baujahr(bool zeigen);

public slots:
    void jahrgewaehlt_slot(int ajahr, bool abrest = true);
    void baujahrgewaehlt_slot(int ajahr, bool abrest = true);

private:
    bool fmit_baujahr = true;
};
