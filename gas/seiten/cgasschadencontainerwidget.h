// The page "Schäden" of the gas fault form: one row per damage of the fault
// with its place and cause, a head that adds a damage, and a delete button
// per row. Every change goes straight into the fault's damages.
#pragma once

#include "gas/forms/gas_seiten.h"

#include <QList>
#include <QWidget>

class CGasSchaden;
class CPopupAuswahl;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpacerItem;
class QVBoxLayout;

class CSchadenkopf_widget : public QWidget {
    Q_OBJECT
public:
    CSchadenkopf_widget(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags fl = Qt::WindowFlags());

    QPushButton* fneuerSchadenButton = nullptr;

signals:
    void neuer_schaden_signal();

public slots:
    void neuerSchaden();
};

class CSchadenitem_widget : public QWidget {
    Q_OBJECT
public:
    CSchadenitem_widget(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags fl = Qt::WindowFlags());
    // Takes the damage's input links back.
    ~CSchadenitem_widget() override;

    void setze_schaden(CGasSchaden* schaden);
    CGasSchaden* gib_schaden() const { return fschaden; }
    // Forgets the damage without touching it (its fault is gone).
    void vergiss_schaden() { fschaden = nullptr; }
    void setze_nummer(int nummer);
    int gib_nummer() const { return fnummer; }
    void setze_loeschsperre(bool gesperrt);

    QLabel *fnrLabel = nullptr, *LSO = nullptr, *LSU = nullptr, *Lcode2 = nullptr, *Wcode2 = nullptr,
           *Lcode3 = nullptr, *Wcode3 = nullptr, *Lcode4 = nullptr, *Wcode4 = nullptr;
    CPopupAuswahl *fSOAuswahl = nullptr, *fSUAuswahl = nullptr;
    QPushButton* fdeleteButton = nullptr;

signals:
    void entferne_item_signal(CSchadenitem_widget* item);

public slots:
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void entferne_item();

private:
    void baue_formular();

    CGasSchaden* fschaden = nullptr;
    int fnummer = 0;
};

class CGasSchadenContainerWidget : public QWidget, public CGasStoerungsseite {
    Q_OBJECT
public:
    CGasSchadenContainerWidget(QWidget* parent = nullptr, const char* name = nullptr,
                               Qt::WindowFlags fl = Qt::WindowFlags());
    ~CGasSchadenContainerWidget() override;

    QWidget* gib_widget() override { return this; }
    void fuelle(CGasStoerung* stoerung) override;
    void setze_bearbeitbar(bool bearbeitbar) override { setze_schreibgeschuetzt(bearbeitbar); }
    void setze_stoerung(CGasStoerung* astoerung);
    CSchadenkopf_widget* gib_kopf() const { return fkopf; }

    // writing allowed: the head is enabled (never for a planned fault "G").
    virtual void setze_schreibgeschuetzt(bool schreiben);
    virtual void languageChange();

public slots:
    void entferne_item_slot(CSchadenitem_widget* item);
    void neuer_schaden_slot();
    QList<CSchadenitem_widget*> gib_itemvector() const { return fitems; }

private:
    void fuege_schaden_item_ein(CGasSchaden* schaden);
    bool entferne_schaden_widget(CSchadenitem_widget* aitem);
    void nummeriere_items();
    void baue_items_auf();

    CGasStoerung* fstoerung = nullptr;
    QList<CSchadenitem_widget*> fitems;
    CSchadenkopf_widget* fkopf = nullptr;
    QScrollArea* fscroll = nullptr;
    QWidget* fliste = nullptr;
    QVBoxLayout* fbox = nullptr;
    QSpacerItem* fspacer = nullptr;
};
