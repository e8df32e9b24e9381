/*
 * Builds and adjusts grid forms: some functions create named layouts and labels, others set size
 * limits and tab order, and the last two fit existing children to the font in use. The fitting
 * calls belong at the end, since they work on the children and fonts a grid widget has at that
 * moment. No state is kept between calls.
 */
#include "wasser/forms/wasser_leitungsformbau.h"

#include "sektor/sektor_formularhilfen.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

QGridLayout* erzeuge_wasser_leitungsgitter(QWidget* auf, const char* name)
{
    // Given a widget, the grid becomes its layout; without one it has no owner until the caller
    // adds it to another layout.
    auto* gitter = auf != nullptr ? new QGridLayout(auf) : new QGridLayout();
    gitter->setSpacing(6);
    if (auf != nullptr)
        gitter->setContentsMargins(11, 11, 11, 11);
    gitter->setObjectName(QString::fromLatin1(name));
    return gitter;
}

QLabel* erzeuge_wasser_leitungslabel(QWidget* eltern, const char* name)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLabel* erzeuge_wasser_leitungsueberschrift(QWidget* eltern, QGridLayout* gitter)
{
    QLabel* label = erzeuge_wasser_leitungslabel(eltern, "main_label");
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    gitter->addWidget(label, 0, 0, 1, 1);
    return label;
}

void setze_wasser_leitungsgroesse(QWidget* w, QSizePolicy::Policy waagrecht, QSizePolicy::Policy senkrecht,
                                  QSize min, QSize max)
{
    QSizePolicy politik(waagrecht, senkrecht);
    politik.setHorizontalStretch(0);
    politik.setVerticalStretch(0);
    w->setSizePolicy(politik);
    w->setMinimumSize(min);
    w->setMaximumSize(max);
}

void setze_wasser_tabfolge(const std::vector<QWidget*>& folge)
{
    // Starting at 1 gives each widget a predecessor: {a, b, c} links a-b, then b-c. A list of none
    // or one does nothing.
    for (std::size_t i = 1; i < folge.size(); ++i)
        QWidget::setTabOrder(folge[i - 1], folge[i]);
}

void passe_wasser_leitungsgrid_an(QWidget* grid, QLabel* ueberschrift)
{
    passe_sektor_labels_an_schrift(grid);
    // Comes after the label call, so these open limits are the ones that stay on the caption.
    ueberschrift->setMinimumSize(0, 0);
    ueberschrift->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void passe_wasser_felder_an(QWidget* grid, const QString& muster)
{
    for (QLineEdit* feld : grid->findChildren<QLineEdit*>()) {
        QStyleOptionFrame option;
        option.initFrom(feld);
        option.lineWidth = feld->hasFrame() ? feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, feld) : 0;
        const QSize text(feld->fontMetrics().horizontalAdvance(muster) + 4, feld->fontMetrics().height());
        const int breite = feld->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, feld).width();
        if (feld->minimumWidth() < breite)
            feld->setMinimumWidth(breite);
        // Limits are only raised: with a needed width of 90, a field limited to 60-80 ends at
        // 90-90, while 100-200 stays.
        if (feld->maximumWidth() < breite)
            feld->setMaximumWidth(breite);
    }
}
