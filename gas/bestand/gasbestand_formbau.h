// Building blocks of the inventory pages' designer forms: one table of
// elements per group box (labels, line edits, spacers in creation order)
// builds the group and later sets its texts.
#pragma once

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSizePolicy>
#include <QSpacerItem>

#include <vector>

namespace gasbestand_form {

constexpr int kOffen = -1;

// Size policy, minimum and maximum size (kOffen: not set), alignment (0:
// default) and word wrap of a label.
struct SLabelStil {
    bool mit_politik;
    QSizePolicy::Policy waagrecht;
    QSizePolicy::Policy senkrecht;
    int min_b, min_h, max_b, max_h;
    int ausrichtung;
    bool umbruch;
};

constexpr SLabelStil kL1{true, QSizePolicy::Fixed, QSizePolicy::Preferred, 90, 0, 90, 32767,
                         int(Qt::AlignLeft | Qt::AlignVCenter), true};
constexpr SLabelStil kL2{true, QSizePolicy::Fixed, QSizePolicy::Preferred, 90, 0, 90, 32767, 0, false};
constexpr SLabelStil kL3{true, QSizePolicy::Fixed, QSizePolicy::Preferred, 90, 0, 90, 20, 0, false};
constexpr SLabelStil kL4{true, QSizePolicy::Fixed, QSizePolicy::Fixed, 0, 20, kOffen, kOffen, 0, false};
constexpr SLabelStil kL4_25{true, QSizePolicy::Fixed, QSizePolicy::Fixed, 0, 25, kOffen, kOffen, 0, false};
constexpr SLabelStil kL4_26{true, QSizePolicy::Fixed, QSizePolicy::Fixed, 0, 26, kOffen, kOffen, 0, false};
constexpr SLabelStil kL4_0{true, QSizePolicy::Fixed, QSizePolicy::Fixed, 0, 0, kOffen, kOffen, 0, false};
constexpr SLabelStil kL5{true, QSizePolicy::Preferred, QSizePolicy::Preferred, 0, 0, 32767, 32767,
                         int(Qt::AlignVCenter), false};
constexpr SLabelStil kL6{false, QSizePolicy::Preferred, QSizePolicy::Preferred, kOffen, kOffen, kOffen, kOffen, 0,
                         false};

enum class EArt { label, feld, summe, spacer };

// One element of a group: a label (name, source text, style), a line
// edit (member; summe: frameless and read-only) or a vertical spacer
// (b x h); placed at zeile/spalte with its span.
template <class Ui>
struct SElement {
    EArt art;
    const char* name;
    const char* text;
    SLabelStil stil;
    QLineEdit* Ui::*feld;
    QLabel* Ui::*label;
    int zeile, spalte, zeilen, spalten;
    int b = 0, h = 0;
};

template <class Ui>
SElement<Ui> label(const char* name, const char* text, const SLabelStil& stil, int zeile, int spalte,
                   int spalten = 1, QLabel* Ui::*member = nullptr)
{
    return SElement<Ui>{EArt::label, name, text, stil, nullptr, member, zeile, spalte, 1, spalten};
}

template <class Ui>
SElement<Ui> feld(QLineEdit* Ui::*member, const char* name, int zeile, int spalte, int zeilen = 1)
{
    return SElement<Ui>{EArt::feld, name, nullptr, kL6, member, nullptr, zeile, spalte, zeilen, 1};
}

template <class Ui>
SElement<Ui> summe(QLineEdit* Ui::*member, const char* name, int zeile, int spalte)
{
    return SElement<Ui>{EArt::summe, name, nullptr, kL6, member, nullptr, zeile, spalte, 1, 1};
}

template <class Ui>
SElement<Ui> spacer(int b, int h, int zeile, int spalte)
{
    SElement<Ui> e{EArt::spacer, nullptr, nullptr, kL6, nullptr, nullptr, zeile, spalte, 1, 1};
    e.b = b;
    e.h = h;
    return e;
}

// Spacing 6, margins 11 on all sides.
QGridLayout* neues_gitter(QWidget* auf, const char* name);
// A line edit of fixed 50 x 20.
QLineEdit* neues_feld(QWidget* eltern, const char* name);
QLabel* neues_label(QWidget* eltern, const char* name, const SLabelStil& stil);
// A vertical spacer (Minimum / Expanding).
QSpacerItem* neuer_vspacer(int b, int h);
// A horizontal spacer (Expanding / Minimum).
QSpacerItem* neuer_hspacer(int b, int h);

// Builds the group's elements in table order; labels without member go
// into labels, group spacers into spacer.
template <class Ui>
void baue_gruppe(Ui& ui, QWidget* box, QGridLayout* gitter, const std::vector<SElement<Ui>>& elemente,
                 std::vector<QLabel*>* labels, std::vector<QSpacerItem*>* spacer)
{
    for (const SElement<Ui>& e : elemente) {
        switch (e.art) {
        case EArt::label: {
            QLabel* l = neues_label(box, e.name, e.stil);
            if (e.label != nullptr)
                ui.*e.label = l;
            else if (labels != nullptr)
                labels->push_back(l);
            gitter->addWidget(l, e.zeile, e.spalte, e.zeilen, e.spalten);
            break;
        }
        case EArt::feld:
        case EArt::summe: {
            QLineEdit* f = neues_feld(box, e.name);
            if (e.art == EArt::summe) {
                f->setFrame(false);
                f->setReadOnly(true);
            }
            ui.*e.feld = f;
            gitter->addWidget(f, e.zeile, e.spalte, e.zeilen, e.spalten);
            break;
        }
        case EArt::spacer: {
            QSpacerItem* s = neuer_vspacer(e.b, e.h);
            if (spacer != nullptr)
                spacer->push_back(s);
            gitter->addItem(s, e.zeile, e.spalte, 1, 1);
            break;
        }
        }
    }
}

// The group's label texts in the context; every line edit emptied.
template <class Ui>
void uebersetze_gruppe(Ui& ui, const char* kontext, const std::vector<SElement<Ui>>& elemente,
                       const std::vector<QLabel*>& labels, std::size_t& naechstes)
{
    for (const SElement<Ui>& e : elemente) {
        if (e.art == EArt::label) {
            QLabel* l = e.label != nullptr ? ui.*e.label : labels.at(naechstes++);
            l->setText(QCoreApplication::translate(kontext, e.text, nullptr, -1));
        } else if (e.art == EArt::feld || e.art == EArt::summe) {
            (ui.*e.feld)->setText(QString());
        }
    }
}

}  // namespace gasbestand_form
