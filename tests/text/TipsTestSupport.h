/*
 * Test doubles for the tips window and the adventurer: one records what it is told to show, the
 * other answers the schedule's questions from plain fields that a test sets.
 */
#pragma once

#include <string>
#include <vector>

#include "flow/IPlayerComponent.h"
#include "text/ITipsUI.h"

namespace qb::test {

// Texts are kept in the order shown, repeats included. Deactivate changes only open, so the
// history survives closing the window.
class RecordingTipsUI final : public ITipsUI {
public:
    void Activate(const std::string& text) override {
        shown.push_back(text);
        open = true;
    }
    void Deactivate() override { open = false; }
    std::vector<std::string> shown;
    bool open = false;
};

// The adventurer as far as the tips schedule asks about it.
struct TipsPlayer final : IPlayerComponent {
    // The defaults describe a warrior on normal, so a test sets only what differs.
    Defs::DIFFICULTY_TYPE difficulty = Defs::DIFFICULTY_TYPE::normal;
    Defs::JOB_TYPE job = Defs::JOB_TYPE::warrior;
    int32_t maniacLevel = 0;

    bool canActivateSkill(int32_t) const override { return false; }
    bool canActivateItem(int32_t) const override { return false; }
    bool GetCanActivateInMove(int32_t) const override { return false; }
    int32_t GetHP() const override { return 1; }
    Defs::DIFFICULTY_TYPE GetDifficulty() const override { return difficulty; }
    Defs::JOB_TYPE GetJob() const override { return job; }
    int32_t GetManiacLevel() const override { return maniacLevel; }
    bool HasValidItem(int32_t) const override { return false; }
    bool HasValidEquip() const override { return false; }
};

}  // namespace qb::test
