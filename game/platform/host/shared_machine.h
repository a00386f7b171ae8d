#pragma once

#include <memory>
#include <string>

#include "game/platform/host/descriptor.h"
#include "game/platform/machine.h"

namespace trumlix {

/// The `Machine` in anonymous shared memory, and a doorbell between its owner and the owner's
/// child. The owner rings when there is input and the child when there is a frame, so neither has
/// to spin; and when the owner dies, however it dies, the child finds the bell's wire cut.
class SharedMachine {
public:
    /// The machine that the environment names, or else a new one, which this process then owns.
    static SharedMachine InheritOrCreate();

    Machine& Get() const { return *machine_; }
    bool IsOwner() const { return ownersBell_.Number() >= 0; }

    /// The "NAME=value" by which a child finds the descriptors that it inherits.
    std::string EnvironmentEntry() const;

    /// Becomes readable when the other side rings, and hangs up when the owner is gone.
    int Doorbell() const { return (IsOwner() ? ownersBell_ : childsBell_).Number(); }
    void Ring() const;
    void Answer() const;

private:
    struct Unmapper {
        void operator()(Machine* machine) const;
    };

    static SharedMachine Create();
    static SharedMachine Inherit(const std::string& descriptors);
    SharedMachine(Descriptor memory, Descriptor childsBell, Descriptor ownersBell);

    Descriptor memory_;
    Descriptor childsBell_;
    Descriptor ownersBell_;
    std::unique_ptr<Machine, Unmapper> machine_;
};

}  // namespace trumlix
