/*
 * Builds the small widgets that the sewage forms share, each with its object name and fixed look.
 * The caller places them and sets their texts; the parent widget owns them.
 */
#include "abwasser/forms/aw_formbausteine.h"

#include "sektor/sektor_formularhilfen.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

QLabel* erzeuge_aw_wertlabel(QWidget* eltern, const char* name)
{
    // The last argument chooses bold type: false here, true in the label below.
    QLabel* label = erzeuge_sektor_label(eltern, name, false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLabel* erzeuge_aw_fettlabel(QWidget* eltern, const char* name)
{
    QLabel* label = erzeuge_sektor_label(eltern, name, true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QPushButton* erzeuge_aw_berichtsknopf(QWidget* eltern, const char* name, int breite)
{
    auto* k = new QPushButton(eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setEnabled(false);
    k->setMinimumSize(breite, 20);
    k->setFocusPolicy(Qt::StrongFocus);
    return k;
}

QCheckBox* erzeuge_aw_fettbox(QWidget* eltern, const char* name)
{
    auto* box = new QCheckBox(eltern);
    box->setObjectName(QString::fromLatin1(name));
    // Works on a copy of the font, so the change takes effect only through setFont.
    QFont fett = box->font();
    fett.setBold(true);
    box->setFont(fett);
    box->setMinimumHeight(20);
    return box;
}
