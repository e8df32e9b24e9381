// The page "Schäden" of the water fault form: one row per damage below a
// header that adds one. Adding and removing work on the fault in memory.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QList>

class CWasserSchaden;
class CWasserSchadenitem_widget;
class CWasserStoerung;
class QGridLayout;
class QPushButton;
class QFrame;
class QScrollArea;
class QSpacerItem;
class QVBoxLayout;

// What the damage page asks of the fault form that owns it.
class CWasserSchadenFormular {
public:
    virtual ~CWasserSchadenFormular() = default;
    // Ticks the form's "DVGW-relevant" box and the fault's field.
    virtual void setze_dvgwrelevant(bool relevant) = 0;
};

class ui_wasserschadenkopf {
public:
    void setupUi(QWidget* formular);
    void retranslateUi(QWidget* formular);

    QGridLayout* gridLayout = nullptr;
    QPushButton* fneuerSchadenButton = nullptr;
    QFrame* line5 = nullptr;
};

class CWasserSchadenkopf_widget : public QWidget, public ui_wasserschadenkopf {
    Q_OBJECT
public:
    // The name is not used.
    CWasserSchadenkopf_widget(QWidget* parent, const CQString& name = CQString(),
                              Qt::WindowFlags fl = Qt::WindowFlags());

signals:
    void neuer_schaden_signal();

public slots:
    void neuerSchaden();
};

class CWasserSchadenContainerWidget : public CWidget, public CObjekt {
    Q_OBJECT
public:
    ORV_KLASSE

    CWasserSchadenContainerWidget(QWidget* parent, const CQString& name = CQString(),
                                  Qt::WindowFlags fl = Qt::WindowFlags());
    ~CWasserSchadenContainerWidget() override;

    void ausgabe(std::ostream& os) const override;

    void setze_stoerung(CWasserStoerung* astoerung);
    CWasserStoerung* gib_stoerung() const { return fstoerung; }
    virtual void setze_editierbar(bool editierbar);
    CWasserSchadenkopf_widget* gib_kopf() const { return fkopf; }

public slots:
    CWasserSchadenFormular* gib_erfassungswidget() const { return ferfassungswidget; }
    void setze_erfassungswidget(CWasserSchadenFormular* aerfassungswidget) { ferfassungswidget = aerfassungswidget; }
    void entferne_item_slot(CWasserSchadenitem_widget* aitem);
    void neuer_schaden_slot();
    QList<CWasserSchadenitem_widget*> gib_itemvector() const { return fitems; }

protected slots:
    virtual void languageChange();

private:
    void nummeriere_items();
    void fuege_item_hinzu(CWasserSchaden* schaden);
    void fuelle_liste();
    void entferne_schaden_widget(CWasserSchadenitem_widget* aitem);

    CWasserSchadenFormular* ferfassungswidget = nullptr;
    CWasserStoerung* fstoerung = nullptr;
    QList<CWasserSchadenitem_widget*> fitems;
    CWasserSchadenkopf_widget* fkopf = nullptr;
    QGridLayout* fgrid = nullptr;
    QScrollArea* fscroll = nullptr;
    QWidget* finnen = nullptr;
    QVBoxLayout* fbox = nullptr;
    QSpacerItem* fspacer = nullptr;
};
