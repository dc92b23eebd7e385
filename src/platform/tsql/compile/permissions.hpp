#pragma once

#include "platform/db/denials.hpp"
#include "platform/tsql/catalogue/catalogue.hpp"

// What a client's own batch may not do. Its statements are checked as they are bound; the procedures, functions,
// triggers and views that it reaches run with the rights of their owner, as SQL Server's ownership chains let them,
// and so a client may not define any.

namespace talvoren::tsql {

/// Where a definition is checked against the denials of the batch.
struct DefinitionRights {
    const db::Denials& denials;
    Catalogues& catalogues;
    Catalogue* home;

    void require(const ast::Drop& drop) const;
    void require(const ast::AlterTableAdd& alter) const { requireChange(alter.name); }
    void require(const ast::AlterTable& alter) const { requireChange(alter.name); }
    void require(const ast::Truncate& truncate) const { requireChange(truncate.table); }
    void require(const ast::CreateIndex& create) const { requireChange(create.table); }
    void require(const ast::DropIndex& drop) const { requireChange(drop.table); }
    void require(const ast::CreateView& create) const { requireModule(create, "VIEW"); }
    void require(const ast::CreateProcedure& create) const { requireModule(create, "PROCEDURE"); }
    void require(const ast::CreateFunction& create) const { requireModule(create, "FUNCTION"); }
    void require(const ast::CreateTrigger& create) const { requireModule(create, "TRIGGER"); }
    /// A type changes nothing that is denied. Each definition has its own overload, so that a new one must say.
    void require(const ast::CreateType&) const {}
    void require(const ast::CreateSchema&) const {}
    /// Of sp_rename.
    void require(const ast::ObjectName& renamed) const { requireChange(renamed); }
    void require(const ast::TransferToSchema& transfer) const { requireChange(transfer.object); }

private:
    void requireChange(const ast::ObjectName& name) const;
    void requireModule(const ast::Module& module, std::string_view kind) const;
};

} // namespace talvoren::tsql
