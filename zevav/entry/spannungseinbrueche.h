// The voltage-dip list of the fault entry form: a column header with the
// "Neuer Spannungseinbruch" button and one row per voltage dip of the
// fault. Every change in a row goes into its record at once; removing a
// row deletes an already stored record from the database.
#pragma once

#include "zevav/entry/einbruch_form.h"
#include "zevav/entry/erfassungsseiten.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/widgets/cwidget.h"

#include <vector>

class CSpannungseinbruch;
class CStoerung;
class QGridLayout;
class QScrollArea;
class QSpacerItem;
class QVBoxLayout;

class CEinbruchHead : public QWidget {
    Q_OBJECT
public:
    explicit CEinbruchHead(QWidget* parent);

    // Stores the fault (not owned) and shows the columns of its voltage
    // level; null only logs.
    void setze_stoerung(CStoerung* astoerung);
    const ui_EinbruchHead& gib_form() const { return form; }

public slots:
    void neuerSpannungseinbruch();

signals:
    void neuer_spannungseinbruch_signal();

private:
    ui_EinbruchHead form;
    CStoerung* fstoerung = nullptr;
};

class CEinbruchItem : public CWidget {
    Q_OBJECT
public:
    CEinbruchItem(QWidget* parent, const CQString& name);

    // Binds the row to the record (not owned) and fills it; filling writes
    // nothing back.
    void setze_spannungseinbruch(CSpannungseinbruch* aeinbruch);
    // Inputs on or off; slots write nothing while off.
    void setze_bearbeitbar(bool abearbeitbar);
    bool ist_bearbeitbar() const;

    CSpannungseinbruch* gib_spannungseinbruch() const { return feinbruch; }
    // The row lets go of its record before the record is destroyed.
    void loese_spannungseinbruch() { feinbruch = nullptr; }
    const ui_EinbruchItem& gib_form() const { return form; }

public slots:
    void entferne_item();
    void begin_geaendert_slot(bool avalid);
    void dauer_slot();
    void restpannung_slot();
    void werkslast_slot();
    void werkslastausfall_slot();
    void abgaenge_slot();
    void kommentar_slot();

signals:
    void entferne_item_signal(CEinbruchItem* aitem);

private:
    bool darf_schreiben() const;
    void pruefe_plausibilitaet();

    CSpannungseinbruch* feinbruch = nullptr;
    CStoerung* fstoerung = nullptr;
    ui_EinbruchItem form;
    bool fbearbeitbar = true;
    bool flaedt = false;
};

class CEinbruchContainerWidget : public CWidget, public CObjekt, public CErfassungsseite {
    Q_OBJECT
public:
    ORV_KLASSE

    CEinbruchContainerWidget(QWidget* parent, const CQString& name, Qt::WindowFlags flags);
    ~CEinbruchContainerWidget() override;

    void ausgabe(std::ostream& os) const override;

    // Binds the fault (not owned) and builds one row per voltage dip in
    // begin order.
    void setze_stoerung(CStoerung* astoerung);
    // Removes one row widget; a row not in the list is logged.
    void entferne_einbruch_widget(CEinbruchItem* aitem);
    const std::vector<CEinbruchItem*>& gib_itemvector() const { return fitems; }
    CEinbruchHead* gib_kopf() const { return fkopf; }
    QScrollArea* gib_scrollbereich() const { return fscroll; }

    virtual void setze_bearbeitbar(bool abearbeitbar);

    // Page of the form.
    QWidget* gib_widget() override { return this; }
    void zeige_stoerung(CStoerung* astoerung) override { setze_stoerung(astoerung); }
    void setze_editierbar(bool aeditierbar) override;

public slots:
    void neuer_spannungseinbruch_slot();
    void entferne_item_slot(CEinbruchItem* aitem);
    virtual void languageChange() {}

private:
    bool ist_editierbar() const;
    void lade_spannungseinbrueche();
    void erzeuge_einbruch_item(CSpannungseinbruch* aeinbruch);

    QGridLayout* fgitter = nullptr;
    CEinbruchHead* fkopf = nullptr;
    QScrollArea* fscroll = nullptr;
    QWidget* finnen = nullptr;
    QVBoxLayout* finnenlayout = nullptr;
    QSpacerItem* fabstand = nullptr;
    CStoerung* fstoerung = nullptr;
    std::vector<CEinbruchItem*> fitems;
    bool feditierbar = true;
};

// Puts the voltage-dip list into the form's page hooks.
void registriere_spannungseinbrueche();
