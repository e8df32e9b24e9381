// The tab "Schalt- und Schutzzeiten": a head with "Neue Schaltstufe" and the
// captions above one row per protection stage of the fault.
#pragma once

#include "zevav/entry/erfassungsseiten.h"
#include "zevav/entry/reiterseiten.h"

#include "foundation/widgets/cwidget.h"

#include <vector>

class CSchutz;
class CSchutzItem;
class CStoerung;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpacerItem;
class QVBoxLayout;

class ui_SchutzHead {
public:
    void setupUi(QWidget* kopf);
    void retranslateUi(QWidget* kopf);

    QGridLayout* gridLayout = nullptr;
    QPushButton* neuButton = nullptr;
    QFrame* line5_2 = nullptr;
    QFrame* line5 = nullptr;
    QLabel* Lnr = nullptr;
    QLabel* Lbegin = nullptr;
    QLabel* Lend = nullptr;
    QLabel* LUmspannanlage = nullptr;
    QLabel* LFeld = nullptr;
    QLabel* LSchutzart = nullptr;
    QLabel* LLSaus = nullptr;
    QLabel* LAWE = nullptr;
    QLabel* LAnregung = nullptr;
    QLabel* LHandaus = nullptr;
};

class CSchutzHead : public QWidget {
    Q_OBJECT
public:
    CSchutzHead(QWidget* eltern, const CQString& name);
    ~CSchutzHead() override;

    void setze_stoerung(CStoerung* astoerung);
    // The new-stage button follows the flag.
    void setze_bearbeitbar(bool abearbeitbar);

    ui_SchutzHead form;

signals:
    void neuer_schutz_signal();

public slots:
    void neuerSchutz();

private:
    CStoerung* fstoerung = nullptr;
};

class CSchutzContainerWidget : public CWidget, public CErfassungsseite, public CReiterseite {
    Q_OBJECT
public:
    CSchutzContainerWidget(QWidget* eltern, const CQString& name, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CSchutzContainerWidget() override;

    // Binds the fault (not owned) and builds its rows.
    void setze_stoerung(CStoerung* astoerung);
    // False: nothing (1). True: the rows are built again from the fault (0).
    int tab_gewaehlt(bool agewaehlt);
    CSchutzHead* gib_kopf() const { return fkopf; }
    std::vector<CSchutzItem*> gib_itemvector() const { return fitems; }
    bool ist_bearbeitbar() const { return fbearbeitbar; }

    // Page face of the entry form.
    QWidget* gib_widget() override { return this; }
    void zeige_stoerung(CStoerung* astoerung) override { setze_stoerung(astoerung); }
    void setze_editierbar(bool aeditierbar) override { setze_bearbeitbar(aeditierbar); }
    void aktiviere(bool aaktiv) override { tab_gewaehlt(aaktiv); }

public slots:
    virtual void setze_bearbeitbar(bool abearbeitbar);
    void entferne_item_slot(CSchutzItem* aitem);
    void neuer_schutz_slot();
    virtual void languageChange();

private:
    void lade_schutzliste();
    CSchutzItem* erzeuge_schutz_item(CSchutz* aschutz);
    void nummeriere_items();
    // False when the row is not one of this container's (logged).
    bool entferne_schutz_widget(CSchutzItem* aitem);
    bool darf_schreiben() const;

    QGridLayout* fgitter = nullptr;
    CSchutzHead* fkopf = nullptr;
    QScrollArea* fscroll = nullptr;
    QWidget* finnen = nullptr;
    QVBoxLayout* fspalte = nullptr;
    QSpacerItem* fabschluss = nullptr;
    CStoerung* fstoerung = nullptr;
    std::vector<CSchutzItem*> fitems;
    bool fbearbeitbar = true;
};

// Makes the form build the tab (customer version 33).
void registriere_schutzstufen();
