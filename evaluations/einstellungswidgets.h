// Widgets of the generated rows of the settings panel. Each reports its
// activity through one signal that carries the widget itself.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QColor>
#include <QComboBox>
#include <QPushButton>
#include <QStringList>

class CBasisAuswertungen;

// Clears the combo box and adds the one item text.
void zeige_text(QComboBox* combo, const QString& text);

class CPPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit CPPushButton(QWidget* parent = nullptr);

signals:
    void button_released_signal(CPPushButton* aButton);

public slots:
    void button_released_slot();
};

class CPComboBox : public CComboBox {
    Q_OBJECT
public:
    explicit CPComboBox(QWidget* parent = nullptr, const CQString& name = CQString());

signals:
    void combo_signal(CPComboBox* aCombo);

public slots:
    void combo_slot(int index);
};

class CPCLineEdit : public CLineEdit {
    Q_OBJECT
public:
    explicit CPCLineEdit(QWidget* parent = nullptr);

signals:
    void edit_signal(CPCLineEdit* aEdit);

public slots:
    void edit_slot(const QString& text);
    void finished_slot();
};

// A list field: shows a width-limited text and, instead of dropping down,
// opens a modal table of choices and takes the clicked row over.
class CPList : public QComboBox, public CObjekt {
    Q_OBJECT
public:
    ORV_KLASSE

    // typ 99999999: the search fields of the evaluation (may be null).
    CPList(QWidget* parent, int typ, CBasisAuswertungen* auswertung);
    ~CPList() override;

    void ausgabe(std::ostream& os) const override;

    // Shows the text cut to "/Privat/Auswertungen/max_breit_popupbutton" pixels.
    void setze_text(const CQString& text);
    void setze_auswahlliste(const QStringList& liste);
    QStringList gib_auswahlliste() const { return fliste; }
    QString gib_wert() const { return fwert; }
    void setze_immer_tooltip() { fimmer_tooltip = true; }
    int gib_typ() const { return ftyp; }

    void showPopup() override;
    void hidePopup() override;

    // Type name of a search field's data type code.
    static QString gib_typname(int datentyp, unsigned int kennung);

signals:
    void list_released_signal(CPList* aList);

public slots:
    void list_released_slot();

private:
    // Takes the chosen value over; false when it is not valid.
    bool uebernimm(const QVariant& wert);

    QColor ftextfarbe;
    QStringList fliste;
    QString fwert;
    int ftyp;
    CBasisAuswertungen* fauswertung;
    bool fimmer_tooltip = false;
};
