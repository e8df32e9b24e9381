// The electricity database page's actions under test: the small lock
// database on SQLite or MariaDB, administrator and service mode, and the
// answers to the modal dialogs the actions open one after the other.
#pragma once

#include "foundation/gui/ccmessagebox.h"
#include "tests/zevav/app/verwaltung_testhilfen.h"
#include "tests/zevav/db/kerntabellen_testhilfen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextBrowser>
#include <QTimer>

#include <deque>
#include <functional>

namespace orvesta::test {

// What a dialog showed: title, text (a message box's text and its heading
// line), button texts and the default button.
struct SDialogBild {
    QString titel;
    QString text;
    QStringList knoepfe;
    QString standard;
    QString klasse;
};

// Each modal dialog that opens gets the next action; with none left it is
// rejected. Every dialog is recorded. The dialog is claimed when it is
// shown, before the fixture's box closer sees it.
class CDialogFolge {
public:
    using FAktion = std::function<void(QWidget*)>;
    explicit CDialogFolge(std::deque<FAktion> aktionen = {}) : faktionen(std::move(aktionen))
    {
        ffilter.fbeim_zeigen = [this](QWidget* w) {
            w->setProperty("bv_geschlossen", true);
            QTimer::singleShot(0, w, [this, w] { behandle(w); });
        };
        QCoreApplication::instance()->installEventFilter(&ffilter);
    }
    ~CDialogFolge() { QCoreApplication::instance()->removeEventFilter(&ffilter); }
    CDialogFolge(const CDialogFolge&) = delete;
    CDialogFolge& operator=(const CDialogFolge&) = delete;

    static SDialogBild bild(QWidget* w)
    {
        SDialogBild b;
        b.titel = w->windowTitle();
        b.klasse = QString::fromLatin1(w->metaObject()->className());
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            b.text = box->text();
            if (box->defaultButton()) b.standard = box->defaultButton()->text();
        } else {
            for (QLabel* l : w->findChildren<QLabel*>())
                if (l->isVisible() && !l->text().isEmpty()) b.text += l->text() + QLatin1Char('\n');
            if (auto* browser = w->findChild<QTextBrowser*>()) b.text += browser->toPlainText();
        }
        for (QAbstractButton* k : w->findChildren<QAbstractButton*>())
            if (k->isVisibleTo(w) && !k->text().isEmpty()) b.knoepfe << k->text().remove(QLatin1Char('&'));
        return b;
    }
    // Presses the visible button of that text (without "&").
    static FAktion druecke(const QString& text)
    {
        return [text](QWidget* w) {
            for (QAbstractButton* k : w->findChildren<QAbstractButton*>())
                if (k->isVisibleTo(w) && k->text().remove(QLatin1Char('&')) == text) {
                    QMetaObject::invokeMethod(k, "click", Qt::QueuedConnection);
                    return;
                }
            ADD_FAILURE() << "Knopf fehlt: " << text.toStdString();
            QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
        };
    }
    // Chooses the file in a file dialog; the folder shown first goes to
    // *ordner.
    static FAktion waehle_datei(const QString& pfad, QString* ordner = nullptr)
    {
        return [pfad, ordner](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            if (ordner) *ordner = dialog->directory().absolutePath();
            // The dialog's model loads in the background and may reset the
            // name: choose again until it has closed.
            auto waehle = [dialog, pfad]() {
                if (!dialog->isVisible()) return;
                if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
                    name->setText(pfad);
                else
                    dialog->selectFile(pfad);
                QMetaObject::invokeMethod(dialog, "accept");
            };
            auto* wiederholung = new QTimer(dialog);
            QObject::connect(wiederholung, &QTimer::timeout, dialog, waehle);
            wiederholung->start(50);
        };
    }
    const std::vector<SDialogBild>& bilder() const { return fbilder; }
    QStringList titel() const
    {
        QStringList t;
        for (const SDialogBild& b : fbilder) t << b.titel;
        return t;
    }

private:
    class CFilter : public QObject {
    public:
        std::function<void(QWidget*)> fbeim_zeigen;
        bool eventFilter(QObject* objekt, QEvent* ereignis) override
        {
            if (ereignis->type() == QEvent::Show) {
                auto* dialog = qobject_cast<QDialog*>(objekt);
                if (dialog && dialog->isModal() && !dialog->property("dialogfolge").toBool()) {
                    dialog->setProperty("dialogfolge", true);
                    fbeim_zeigen(dialog);
                }
            }
            return false;
        }
    };
    void behandle(QWidget* w)
    {
        fbilder.push_back(bild(w));
        FAktion aktion;
        if (!faktionen.empty()) {
            aktion = std::move(faktionen.front());
            faktionen.pop_front();
        }
        if (aktion)
            aktion(w);
        else
            QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
    }

    std::deque<FAktion> faktionen;
    std::vector<SDialogBild> fbilder;
    CFilter ffilter;
};

// Service mode from the command line while the object lives.
class CServiceModus {
public:
    explicit CServiceModus(bool an) : fvorher(ist_service_modus(true)) { setze_service_flag(an); }
    ~CServiceModus() { setze_service_flag(fvorher); }
    CServiceModus(const CServiceModus&) = delete;
    CServiceModus& operator=(const CServiceModus&) = delete;

private:
    bool fvorher;
};

}  // namespace orvesta::test
