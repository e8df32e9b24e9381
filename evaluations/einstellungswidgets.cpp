#include "evaluations/einstellungswidgets.h"

#include "evaluations/cbasisauswertungen.h"

#include <ostream>

ORV_KLASSE_DEF(CPList, CObjekt)

void zeige_text(QComboBox* combo, const QString& text)
{
    combo->clear();
    combo->addItem(text);
}

CPPushButton::CPPushButton(QWidget* parent) : QPushButton(parent)
{
    connect(this, &QPushButton::released, this, &CPPushButton::button_released_slot);
}

void CPPushButton::button_released_slot() { emit button_released_signal(this); }

CPComboBox::CPComboBox(QWidget* parent, const CQString& name) : CComboBox(parent, name)
{
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &CPComboBox::combo_slot);
}

void CPComboBox::combo_slot(int) { emit combo_signal(this); }

CPCLineEdit::CPCLineEdit(QWidget* parent) : CLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &CPCLineEdit::edit_slot);
    connect(this, &QLineEdit::editingFinished, this, &CPCLineEdit::finished_slot);
}

void CPCLineEdit::edit_slot(const QString&) {}

void CPCLineEdit::finished_slot() { emit edit_signal(this); }

CPList::CPList(QWidget* parent, int typ, CBasisAuswertungen* auswertung)
    : QComboBox(parent), ftextfarbe(palette().color(QPalette::Text)), ftyp(typ), fauswertung(auswertung)
{
}

CPList::~CPList() = default;

void CPList::ausgabe(std::ostream& os) const { os << "CPList " << fwert.toStdString(); }

void CPList::setze_text(const CQString& text) { zeige_text(this, text); }

void CPList::setze_auswahlliste(const QStringList& liste)
{
    fliste = liste;
    fwert = liste.isEmpty() ? QString() : liste.first();
}

void CPList::showPopup() { list_released_slot(); }

void CPList::hidePopup() { QComboBox::hidePopup(); }

QString CPList::gib_typname(int, unsigned int) { return QString(); }

void CPList::list_released_slot() {}

bool CPList::uebernimm(const QVariant&) { return false; }
