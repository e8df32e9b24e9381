/*
 * Builds the three-row grid of the dialog and sets its translated texts. setupUi creates the
 * controls, stores them in the public members and finishes with retranslateUi, which can be called
 * again later but needs the labels to exist.
 */
#include "foundation/widgets/zusatzplausi_form.h"

#include "foundation/widgets/cled.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>

void CZusatzPlausiForm::setupUi(QDialog* dialog, const QString& objektname)
{
    // Kept as bytes because translate takes a C string, and kept as a member so that a later
    // retranslateUi uses the same context.
    fkontext = objektname.toUtf8();
    if (dialog->objectName().isEmpty()) dialog->setObjectName(objektname);
    dialog->resize(122, 64);
    dialog->setSizeGripEnabled(false);
    dialog->setModal(false);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(2);
    gridLayout->setContentsMargins(0, 0, 2, 0);
    // Addresses of the members, so one loop can fill them; index 0 belongs to Led1, L1 and cB1.
    CLed** leds[] = {&Led1, &Led2, &Led3};
    QLabel** labels[] = {&L1, &L2, &L3};
    QCheckBox** boxen[] = {&cB1, &cB2, &cB3};
    for (int r = 0; r < 3; ++r) {
        CLed* led = new CLed(dialog);
        led->setObjectName(QStringLiteral("Led%1").arg(r + 1));
        led->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        led->setMinimumHeight(20);
        led->setze_farbe(QColor(255, 0, 0));
        led->setze_dunkelfaktor(300);
        auto* label = new QLabel(dialog);
        label->setObjectName(QStringLiteral("L%1").arg(r + 1));
        label->setTextFormat(Qt::RichText);
        auto* box = new QCheckBox(dialog);
        box->setObjectName(QStringLiteral("cB%1").arg(r + 1));
        QFont fett = box->font();
        fett.setWeight(75);
        box->setFont(fett);
        // Puts the check mark to the right of the box's text area.
        box->setLayoutDirection(Qt::RightToLeft);
        gridLayout->addWidget(led, r, 0);
        gridLayout->addWidget(label, r, 1);
        gridLayout->addWidget(box, r, 2);
        *leds[r] = led;
        *labels[r] = label;
        *boxen[r] = box;
    }
    retranslateUi(dialog);
}

void CZusatzPlausiForm::retranslateUi(QDialog* dialog)
{
    // The local copy keeps the bytes behind constData alive while the lambda is in use.
    const QByteArray kontext = fkontext;
    auto tr = [&kontext](const char* text) { return QCoreApplication::translate(kontext.constData(), text); };
    dialog->setWindowTitle(tr("Plausi"));
    L1->setText(tr("<b><span style=\"font-size:8pt\">Zusatz1</span></b>"));
    L2->setText(tr("<b><span style=\"font-size:8pt\">Zusatz2</span></b>"));
    L3->setText(tr("<b><span style=\"font-size:8pt\">Zusatz3</span></b>"));
}
