#pragma once
// Num Lock and Caps Lock, where the platform tells: Qt has no portable query,
// so the keyboard LEDs that Linux exposes are read; elsewhere the state is
// unknown and the panels stay empty.

struct LockKeyState {
    bool known = false;
    bool numLock = false;
    bool capsLock = false;
};

LockKeyState readLockKeys();
