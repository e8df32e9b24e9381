/*
 * Makes the single grids, line edits, labels and spacers from which the table-driven builders and
 * the forms put their pages together. Widgets get their parent and object name here, while the
 * caller places them in a layout. Spacers come back without an owner and pass to the layout that
 * takes them in addItem.
 */
#include "gas/bestand/gasbestand_formbau.h"

#include "sektor/sektor_formularhilfen.h"

#include <QTextDocument>

namespace gasbestand_form {

QGridLayout* neues_gitter(QWidget* auf, const char* name)
{
    auto* gitter = new QGridLayout(auf);
    gitter->setSpacing(6);
    gitter->setContentsMargins(11, 11, 11, 11);
    gitter->setObjectName(QString::fromLatin1(name));
    return gitter;
}

QLineEdit* neues_feld(QWidget* eltern, const char* name)
{
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(QString::fromLatin1(name));
    QSizePolicy politik(QSizePolicy::Fixed, QSizePolicy::Preferred);
    politik.setHorizontalStretch(0);
    politik.setVerticalStretch(0);
    // The fresh policy replaces the edit's own one whole, so its height-for-width flag is carried
    // over first.
    politik.setHeightForWidth(feld->sizePolicy().hasHeightForWidth());
    feld->setSizePolicy(politik);
    feld->setMinimumSize(QSize(50, 20));
    feld->setMaximumSize(QSize(50, 20));
    return feld;
}

QLabel* neues_label(QWidget* eltern, const char* name, const SLabelStil& stil)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QString::fromLatin1(name));
    if (stil.mit_politik) {
        QSizePolicy politik(stil.waagrecht, stil.senkrecht);
        politik.setHorizontalStretch(0);
        politik.setVerticalStretch(0);
        politik.setHeightForWidth(label->sizePolicy().hasHeightForWidth());
        label->setSizePolicy(politik);
    }
    // The width alone decides whether a pair is set, so a style leaves both values open or
    // neither. With kL4 (0, 20, kOffen, kOffen) the label gets a minimum height of 20 and no
    // maximum.
    if (stil.min_b != kOffen)
        label->setMinimumSize(QSize(stil.min_b, stil.min_h));
    if (stil.max_b != kOffen)
        label->setMaximumSize(QSize(stil.max_b, stil.max_h));
    if (stil.ausrichtung != 0)
        label->setAlignment(Qt::Alignment(stil.ausrichtung));
    label->setWordWrap(stil.umbruch);
    return label;
}

QSpacerItem* neuer_vspacer(int b, int h) { return new QSpacerItem(b, h, QSizePolicy::Minimum, QSizePolicy::Expanding); }

QSpacerItem* neuer_hspacer(int b, int h) { return new QSpacerItem(b, h, QSizePolicy::Expanding, QSizePolicy::Minimum); }

void passe_an_schrift(QWidget* form)
{
    passe_sektor_labels_an_schrift(form);
}

}  // namespace gasbestand_form
