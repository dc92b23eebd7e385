#pragma once

#include "platform/tsql/compile/program.hpp"

namespace talvoren::tsql {

/// A parsed batch or a routine. Each call that is under way has a Program of its own, so one that calls itself shares
/// neither statements nor table variables with its caller.
class Script {
public:
    Script(ast::Batch batch, Catalogue* home, std::string name);
    Script(ObjectPtr routine, Catalogue* home);

    const ObjectPtr& routine() const { return routine_; }

    /// Holds a program for one call.
    class Call {
    public:
        explicit Call(std::shared_ptr<Script> script);
        ~Call() { --script_->calls_; }
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

        Program& program() const { return *program_; }

    private:
        std::shared_ptr<Script> script_;
        Program* program_;
    };

private:
    ast::Batch batch_;
    ObjectPtr routine_;
    Catalogue* home_;
    std::string name_;
    std::vector<std::unique_ptr<Program>> programs_;
    std::size_t calls_ = 0;
};

/// The scripts of a handle: batches by their shape, as many as were used lately, and routines by their name.
class Scripts {
public:
    /// `shape` is that of `text`.
    std::shared_ptr<Script> batch(std::string_view text, const Shape& shape, Catalogue* home);
    std::shared_ptr<Script> routine(const ObjectPtr& routine);

private:
    struct Entry {
        std::shared_ptr<Script> script;
        Catalogue* home;
        /// The literals that are part of the syntax tree, by their index.
        std::vector<std::pair<std::size_t, std::string>> structural;
        std::uint64_t lastUse;

        bool serves(const Shape& shape) const;
    };

    void forgetOlderHalf();

    std::unordered_multimap<std::string, Entry> batches_;
    std::size_t keyBytes_ = 0;
    std::uint64_t uses_ = 0;
    std::map<std::pair<const Catalogue*, std::int64_t>, std::shared_ptr<Script>> routines_;
};

} // namespace talvoren::tsql
