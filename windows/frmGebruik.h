#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include "Koppeling.h"

class Context;
class QPlainTextEdit;
class QPushButton;

// The information window: the maker, two links and the user agreement, on the design's stage at
// the design's scale, centred on a wide screen. Fresh at every opening.
class frmGebruik : public QWidget
{
    Q_OBJECT
public:
    // `hoofdvenster` is the main window that is hidden meanwhile and shown again on closing.
    frmGebruik(Context &context, QWidget *hoofdvenster);
    ~frmGebruik() override;

    // Shows the window maximised.
    void ToonGemaximaliseerd();

    // The addresses the two links hand to the desktop.
    static QUrl MailAdres();
    static QUrl WebAdres();

    Koppeling *lblMail = nullptr;
    Koppeling *lblURL = nullptr;
    QPlainTextEdit *Text2 = nullptr;
    QPushButton *cmdSluit = nullptr;

protected:
    // Only cmdSluit closes the window: the hidden main window must come back.
    void closeEvent(QCloseEvent *event) override;

private:
    Context &m_ctx;
    QPointer<QWidget> m_hoofdvenster;
    bool m_hoofdvensterGemaximaliseerd = false;
    bool m_sluitToegestaan = false;
};
