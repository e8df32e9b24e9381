#include "abwasser/navigation/aw_dialoghilfen.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace aw_dialog {

QLabel* fett(QWidget* eltern, const QString& text, const char* name)
{
    auto* label = new QLabel(text, eltern);
    label->setObjectName(QLatin1String(name));
    QFont schrift = label->font();
    schrift.setBold(true);
    label->setFont(schrift);
    return label;
}

void warnung(QWidget* eltern, const char* kontext, const QString& titel, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, titel, text, QMessageBox::NoButton, eltern);
    box.addButton(QCoreApplication::translate(kontext, "&Ok"), QMessageBox::AcceptRole);
    box.exec();
}

SFilterknoepfe baue_filterknoepfe(QDialog* dialog, const char* kontext, const char* filter_tooltip)
{
    const auto tr = [kontext](const char* text) { return QCoreApplication::translate(kontext, text); };
    SFilterknoepfe k;
    k.hilfe = neu<QPushButton>(dialog, "buttonHelp");
    k.hilfe->setText(tr("&Hilfe"));
    k.hilfe->setShortcut(QKeySequence(tr("Alt+H")));
    k.hilfe->setAutoDefault(true);
    k.abbruch = neu<QPushButton>(dialog, "ButtonAbbruch");
    k.abbruch->setText(tr("Abbruch"));
    k.abbruch->setToolTip(tr("Abbruch, die Änderungen werden verworfen"));
    k.sichern = neu<QPushButton>(dialog, "buttonSave");
    k.sichern->setText(tr("Sichern"));
    k.sichern->setToolTip(tr("Änderungen werden übernommen"));
    k.sichern->setShortcut(QKeySequence());
    k.sichern->setAutoDefault(true);
    k.filtern = neu<QPushButton>(dialog, "buttonFilter");
    k.filtern->setText(tr("&Filtern"));
    k.filtern->setShortcut(QKeySequence(tr("Alt+F")));
    k.filtern->setToolTip(tr(filter_tooltip));
    k.filtern->setAutoDefault(true);
    k.filtern->setDefault(true);
    return k;
}

}  // namespace aw_dialog
