#pragma once

#include <QString>
#include <memory>

class QLockFile;

// The lock every copy of the program takes around an update of one score file: a file of its
// own, written as Qt's QLockFile writes one (the owner's process number, program, computer), so
// that earlier versions of the program respect it and it respects theirs. Taking it never waits:
// it succeeds, or says why not, at once.
class ScoreSlot
{
public:
    enum class Uitkomst {
        Vast,        // taken: this object holds it until it goes or LaatLos()
        Bezet,       // another copy holds it
        GeenBestand, // something other than a regular file lies at its path
        Mislukt,     // it cannot be made there (rights, a read-only or full disk)
    };

    // A lock whose owner can be read and is not alive on this computer is taken over at once. One
    // whose owner cannot be read belongs to a copy that died while making it, once it is older
    // than this; a copy that is making one writes its owner within microseconds.
    static constexpr int OnleesbaarVerlopenMs = 1000;
    // Any lock older than this belongs to a copy that hangs or died on another computer.
    static constexpr int VerlopenMs = 10000;

    explicit ScoreSlot(const QString &pad);
    ~ScoreSlot();
    ScoreSlot(const ScoreSlot &) = delete;
    ScoreSlot &operator=(const ScoreSlot &) = delete;

    Uitkomst Neem();
    void LaatLos();

    QString Pad() const { return m_pad; }

private:
    QString m_pad;
#ifdef Q_OS_UNIX
    int m_fd = -1;
#else
    std::unique_ptr<QLockFile> m_slot;
#endif
};
