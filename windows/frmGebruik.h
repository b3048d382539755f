#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The information window: the maker, two links and the user agreement. Fresh at every opening.
class frmGebruik : public QWidget
{
    Q_OBJECT
public:
    // `hoofdvenster` is the main window that is hidden meanwhile and shown again on closing.
    explicit frmGebruik(QWidget *hoofdvenster);
    ~frmGebruik() override;

    // Shows the window maximised.
    void ToonGemaximaliseerd();

    // The addresses the two links hand to the desktop.
    static QUrl MailAdres();
    static QUrl WebAdres();
    // Hands an address to the desktop's own handler (mail program, browser); false when it
    // could not. A test may replace it.
    static std::function<bool(const QUrl &)> &OpenAdres();

    QLabel *lblMail = nullptr;
    QLabel *lblURL = nullptr;
    QPlainTextEdit *Text2 = nullptr;
    QPushButton *cmdSluit = nullptr;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    // Only cmdSluit closes the window: the hidden main window must come back.
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<QWidget> m_hoofdvenster;
    bool m_hoofdvensterGemaximaliseerd = false;
    bool m_sluitToegestaan = false;
};
