-- What management tools write for a table: options of its storage, which change nothing here.
SET ANSI_NULLS ON
GO
SET QUOTED_IDENTIFIER ON
GO
CREATE TABLE [dbo].[Customers](
	[CustomerID] [int] IDENTITY(1,1) NOT NULL,
	[Name] [nvarchar](50) NOT NULL,
	[Notes] [nvarchar](max) NULL,
 CONSTRAINT [PK_Customers] PRIMARY KEY CLUSTERED
(
	[CustomerID] ASC
)WITH (PAD_INDEX = OFF, STATISTICS_NORECOMPUTE = OFF, IGNORE_DUP_KEY = OFF, ALLOW_ROW_LOCKS = ON, ALLOW_PAGE_LOCKS = ON, OPTIMIZE_FOR_SEQUENTIAL_KEY = OFF) ON [PRIMARY]
) ON [PRIMARY] TEXTIMAGE_ON [PRIMARY]
GO
CREATE NONCLUSTERED INDEX [IX_Customers_Name] ON [dbo].[Customers]
(
	[Name] ASC
)
INCLUDE([Notes]) WITH (PAD_INDEX = OFF, STATISTICS_NORECOMPUTE = OFF, SORT_IN_TEMPDB = OFF, DROP_EXISTING = OFF, ONLINE = OFF, ALLOW_ROW_LOCKS = ON, ALLOW_PAGE_LOCKS = ON, FILLFACTOR = 90, OPTIMIZE_FOR_SEQUENTIAL_KEY = OFF) ON [PRIMARY]
GO
CREATE TABLE [dbo].[Orders](
	[OrderID] [int] IDENTITY(1,1) NOT NULL,
	[CustomerID] [int] NOT NULL,
	[Total] [money] NOT NULL,
 CONSTRAINT [PK_Orders] PRIMARY KEY NONCLUSTERED ([OrderID]) WITH FILLFACTOR = 80 ON [PRIMARY],
 CONSTRAINT [UQ_Orders] UNIQUE ([CustomerID], [OrderID]) WITH (DATA_COMPRESSION = PAGE)
) ON [PRIMARY]
GO
CREATE TRIGGER [dbo].[OrdersCount] ON [dbo].[Orders] AFTER INSERT AS UPDATE Customers SET Notes = 'ordered'
GO
ALTER TABLE [dbo].[Orders] ENABLE TRIGGER [OrdersCount]
GO
ALTER TABLE [dbo].[Orders] ADD  CONSTRAINT [DF_Orders_Total]  DEFAULT ((0)) FOR [Total]
GO
ALTER TABLE [dbo].[Orders]  WITH CHECK ADD  CONSTRAINT [FK_Orders_Customers] FOREIGN KEY([CustomerID])
REFERENCES [dbo].[Customers] ([CustomerID])
GO
ALTER TABLE [dbo].[Orders] CHECK CONSTRAINT [FK_Orders_Customers]
GO
ALTER TABLE [dbo].[Orders]  WITH CHECK ADD  CONSTRAINT [CK_Orders_Total] CHECK  (([Total]>=(0)))
GO
ALTER TABLE [dbo].[Orders] CHECK CONSTRAINT [CK_Orders_Total]
GO
SET IDENTITY_INSERT [dbo].[Customers] ON
INSERT [dbo].[Customers] ([CustomerID], [Name], [Notes]) VALUES (5, N'Alfa', NULL)
SET IDENTITY_INSERT [dbo].[Customers] OFF
INSERT [dbo].[Orders] ([CustomerID]) VALUES (5)
SELECT C.Name, C.Notes, O.Total FROM Customers C JOIN Orders O ON O.CustomerID = C.CustomerID
--> 'Alfa' | 'ordered' | 0.0

-- One table of a session has IDENTITY_INSERT on at a time.
SET IDENTITY_INSERT Customers ON
SET IDENTITY_INSERT [dbo].[Orders] ON
--> error 8107 IDENTITY_INSERT is already ON for table 'TEST.dbo.Customers'. Cannot perform SET operation for table 'Orders'.
SET IDENTITY_INSERT Customers ON
SET IDENTITY_INSERT Customers OFF
SET IDENTITY_INSERT Orders ON
INSERT Orders (OrderID, CustomerID) VALUES (9, 5)
SET IDENTITY_INSERT Orders OFF
SELECT MAX(OrderID) FROM Orders
--> 9

-- The old catalogue, as the scripts of older tools test it.
CREATE VIEW [dbo].[Big] AS SELECT OrderID FROM Orders WHERE Total > 100
GO
CREATE PROCEDURE [dbo].[Nothing] AS RETURN
GO
SELECT name, sysstat & 0xf FROM sysobjects WHERE name IN ('Customers', 'Big', 'Nothing', 'OrdersCount') ORDER BY name
--> 'Big' | 2
--> 'Customers' | 3
--> 'Nothing' | 4
--> 'OrdersCount' | 8
SELECT OBJECTPROPERTY(OBJECT_ID(N'[dbo].[Customers]'), N'IsUserTable'), OBJECTPROPERTY(OBJECT_ID('Big'), 'IsUserTable'),
    OBJECTPROPERTY(OBJECT_ID('Big'), 'IsView'), OBJECTPROPERTY(OBJECT_ID('Nothing'), 'IsProcedure'),
    OBJECTPROPERTY(OBJECT_ID('PK_Orders'), 'IsPrimaryKey'), OBJECTPROPERTY(OBJECT_ID('FK_Orders_Customers'), 'IsForeignKey'),
    OBJECTPROPERTY(OBJECT_ID('DF_Orders_Total'), 'IsDefaultCnst'), OBJECTPROPERTY(OBJECT_ID('Nope'), 'IsUserTable'),
    OBJECTPROPERTY(OBJECT_ID('Big'), 'IsNoProperty'), OBJECTPROPERTY(OBJECT_ID('Orders'), 'TableHasIdentity')
--> 1 | 0 | 1 | 1 | 1 | 1 | 1 | NULL | NULL | 1
ALTER TABLE Orders NOCHECK CONSTRAINT ALL
SELECT OBJECTPROPERTY(OBJECT_ID('FK_Orders_Customers'), 'CnstIsDisabled'),
    OBJECTPROPERTY(OBJECT_ID('PK_Orders'), 'CnstIsDisabled')
--> 1 | NULL
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[FK_Orders_Customers]') and OBJECTPROPERTY(id, N'IsForeignKey') = 1)
ALTER TABLE [dbo].[Orders] DROP CONSTRAINT FK_Orders_Customers
GO
if exists (select * from sysobjects where id = object_id('dbo.Orders') and sysstat & 0xf = 3)
	drop table "dbo"."Orders"
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[Customers]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
drop table [dbo].[Customers]
GO
SELECT COUNT(*) FROM sysobjects WHERE name IN ('Customers', 'Orders', 'PK_Customers', 'DF_Orders_Total')
--> 0

-- What would change a result is refused.
CREATE TABLE T (A INT)
CREATE UNIQUE INDEX I ON T (A) WITH (IGNORE_DUP_KEY = ON)
--> error 40517 IGNORE_DUP_KEY = ON
CREATE TABLE U (A INT) WITH (MEMORY_OPTIMIZED = ON)
--> error 40517 The option MEMORY_OPTIMIZED
CREATE TABLE U (A INT) ON [Scheme] (A)
--> error 40517 A partition scheme
CREATE TABLE U (A INT, DEFAULT 1 FOR A)
--> error 102
