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

// The construction-decade group the pages share: a header over the
// edits, the decades before 1920 to 2029 and "unbekannt" with their labels
// in column 0 (spanning spalten columns) and edits in column feldspalte,
// a spacer (20 x spacerhoehe) in spacerspalte, the sum. The labels have no member.
template <class Ui>
std::vector<SElement<Ui>> baujahr_elemente(int feldspalte, int spalten, int spacerspalte, int spacerhoehe)
{
    const int f = feldspalte;
    return {
        label<Ui>("Llaenge_3", "Länge [km]", kL4, 0, f),
        label<Ui>("L1920", "vor 1920", kL5, 1, 0), feld(&Ui::f1920L, "f1920L", 1, f),
        label<Ui>("L1920_1929", "1920 - 1929", kL4_25, 2, 0), feld(&Ui::f1920_1929L, "f1920_1929L", 2, f),
        label<Ui>("L1930_1939", "1930 - 1939", kL4, 3, 0), feld(&Ui::f1930_1939L, "f1930_1939L", 3, f),
        label<Ui>("L1940_1949", "1940 - 1949", kL4, 4, 0), feld(&Ui::f1940_1949L, "f1940_1949L", 4, f),
        label<Ui>("L1950_1959", "1950 - 1959", kL4, 5, 0), feld(&Ui::f1950_1959L, "f1950_1959L", 5, f),
        label<Ui>("L1960_1969", "1960 - 1969", kL6, 6, 0), feld(&Ui::f1960_1969L, "f1960_1969L", 6, f),
        label<Ui>("L1970_1979", "1970 - 1979", kL4, 7, 0), feld(&Ui::f1970_1979L, "f1970_1979L", 7, f),
        label<Ui>("L1980_1989", "1980 - 1989", kL4, 8, 0), feld(&Ui::f1980_1989L, "f1980_1989L", 8, f),
        label<Ui>("L1990_1999", "1990 - 1999", kL4, 9, 0), feld(&Ui::f1990_1999L, "f1990_1999L", 9, f),
        label<Ui>("L2000_2009", "2000 - 2009", kL4, 10, 0), feld(&Ui::f2000_2009L, "f2000_2009L", 10, f),
        label<Ui>("L2010_2019", "2010 - 2019", kL4_0, 11, 0), feld(&Ui::f2010_2019L, "f2010_2019L", 11, f),
        label<Ui>("L2020_2029", "2020 - 2029", kL4_0, 12, 0), feld(&Ui::f2020_2029L, "f2020_2029L", 12, f),
        label<Ui>("LbaujahrX", "unbekannt", kL3, 13, 0, spalten), feld(&Ui::fbaujahrXL, "fbaujahrXL", 13, f),
        spacer<Ui>(20, spacerhoehe, 14, spacerspalte),
        label<Ui>("LBaujahrSumme", "Summe", kL3, 15, 0, spalten), summe(&Ui::fBaujahrSumme, "fBaujahrSumme", 15, f),
    };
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

// After the texts are set: every label gets at least the room its text
// needs in one line under the platform font (the sizes above were made
// for a smaller font), and the form at least the size its layout needs.
void passe_an_schrift(QWidget* form);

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

// A group box of a form: its member, title, grid and elements; min_h >= 0:
// minimum height (and no maximum); spacer: the member of the group's
// spacer, else it goes into the form's list.
template <class Ui>
struct SGruppe {
    QGroupBox* Ui::*box;
    const char* name;
    const char* titel;
    QGridLayout* Ui::*gitter;
    const char* gittername;
    const std::vector<SElement<Ui>>& elemente;
    int min_h;
    QSpacerItem* Ui::*spacer;
};

// Builds the groups side by side in row 0 of ziel.
template <class Ui>
void baue_gruppen(Ui& ui, QWidget* form, QGridLayout* ziel, const std::vector<SGruppe<Ui>>& gruppen,
                  std::vector<QLabel*>* labels, std::vector<QSpacerItem*>* spacer)
{
    int spalte = 0;
    for (const SGruppe<Ui>& g : gruppen) {
        QGroupBox* box = new QGroupBox(form);
        box->setObjectName(QString::fromLatin1(g.name));
        if (g.min_h >= 0) {
            box->setMinimumSize(QSize(0, g.min_h));
            box->setMaximumSize(QSize(16777215, 16777215));
        }
        ui.*g.box = box;
        ui.*g.gitter = neues_gitter(box, g.gittername);
        std::vector<QSpacerItem*> eigene;
        baue_gruppe(ui, box, ui.*g.gitter, g.elemente, labels, g.spacer != nullptr ? &eigene : spacer);
        if (g.spacer != nullptr && !eigene.empty())
            ui.*g.spacer = eigene.front();
        ziel->addWidget(box, 0, spalte++, 1, 1);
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

// The window title, the group titles and every group's texts.
template <class Ui>
void uebersetze_gruppen(Ui& ui, QWidget* form, const char* kontext, const char* fenstertitel,
                        const std::vector<SGruppe<Ui>>& gruppen, const std::vector<QLabel*>& labels)
{
    form->setWindowTitle(QCoreApplication::translate(kontext, fenstertitel, nullptr, -1));
    std::size_t naechstes = 0;
    for (const SGruppe<Ui>& g : gruppen) {
        (ui.*g.box)->setTitle(QCoreApplication::translate(kontext, g.titel, nullptr, -1));
        uebersetze_gruppe(ui, kontext, g.elemente, labels, naechstes);
    }
}

}  // namespace gasbestand_form
