"""Drives the sample library through the Python binding."""
import unittest
from datetime import date, datetime
from decimal import Decimal
from types import SimpleNamespace

import talvoren
from talvoren import Error, Out

library = talvoren.Library()


class Client(unittest.TestCase):
    def setUp(self):
        self.basket = library.create("Sample.Basket")

    def tearDown(self):
        del self.basket
        self.assertEqual(library._c.DllCanUnloadNow(), 0, "an object is still alive")

    def test_properties_and_methods(self):
        self.basket.code = "ÇĞİÖŞÜ"
        self.basket.Delivery = library.dlFreight
        self.basket.Date = date(2026, 12, 31)
        self.basket.Add("Çay", 2.5, 4).Price = 3
        self.basket.Add("Simit", 7)
        self.assertEqual((self.basket.Code, self.basket.Delivery, self.basket.Total), ("ÇĞİÖŞ", 2, 19))
        self.assertEqual(self.basket.Date, datetime(2026, 12, 31))
        self.assertEqual([item.Name for item in self.basket], ["Çay", "Simit"])
        self.assertEqual((self.basket[1].Price, self.basket.Item(0).Quantity), (7, 4))
        self.assertLessEqual({"Code", "Add", "Adding"}, set(dir(self.basket)))
        self.assertNotIn("Handle", dir(self.basket))

    def test_values_come_back_as_they_went(self):
        for value in [None, True, -5, 2**40, 0.1, Decimal("-12.3456"), "", "a\0ğ", b"", b"\0\xff", [], [1, ["x", None]],
                      datetime(2026, 2, 28, 23, 59, 59), datetime(1899, 12, 29, 6)]:
            self.basket.Tag["key"] = value
            self.assertEqual(repr(self.basket.Tag("key")), repr(value))

    def test_out_parameters(self):
        self.basket.Add("Çay", 2)
        item, lowest, total = Out(), Out(), Out(100)
        self.basket.Add("Simit", 7, 1, item)
        highest = self.basket.PriceRange(lowest)
        self.basket.AddTotalTo(total)
        self.assertEqual((item.value.Name, lowest.value, highest, total.value), ("Simit", 2, 7, 109))

    def test_events_and_own_objects(self):
        class Sink:
            @talvoren.outs(1)
            def Adding(self, name, cancel):
                if name == "Poison":
                    raise ValueError("Not in my basket")
                cancel.value = name == "Sugar"

        library.subscribe(self.basket, Sink())
        self.assertIsNone(self.basket.Add("Sugar", 1))
        self.basket.Add("Salt", 1)
        self.assertRaisesRegex(Error, "^Not in my basket$", self.basket.Add, "Poison", 1)
        library.unsubscribe(self.basket)
        self.basket.Add("Sugar", 1)
        self.assertEqual([item.Name for item in self.basket], ["Salt", "Sugar"])

        self.basket.Customer = SimpleNamespace(name="Ali")
        self.basket.Customer.Name = "Ayşe"
        self.assertEqual(self.basket.Greeting(), "Dear Ayşe")

    def test_errors(self):
        with self.assertRaisesRegex(Error, "^Fiyat sıfırdan küçük olamaz$") as raised:
            self.basket.Add("Gift", -1)
        self.assertEqual(raised.exception.code, talvoren.FAILED)
        self.assertRaisesRegex(Error, "Range check error", setattr, self.basket, "Days", 40000)
        self.assertRaisesRegex(Error, "Type mismatch", self.basket.CopyFrom, "a text")
        self.assertRaises(OverflowError, setattr, self.basket, "Days", 2**64)
        self.assertRaises(AttributeError, getattr, self.basket, "Nope")
        self.assertRaises(AttributeError, getattr, library, "dlNope")

    def test_wrong_handles(self):
        released = self.basket.Add("Çay", 1)
        library._c.talvoren_release(released._handle)
        dead = (talvoren.INVALID_HANDLE, "The handle names no living object")
        for handle, (code, text) in [(released._handle, dead), (12345, dead), (2**64 - 1, dead),
                                     (0, (talvoren.OBJECT_REQUIRED, "Object required"))]:
            wrong = talvoren.Object(library, handle)
            uses = [lambda: wrong.Name, lambda: setattr(wrong, "Price", 1), lambda: list(wrong), lambda: dir(wrong)]
            if handle:  # 0 passed as an argument is Nothing
                uses.append(lambda: setattr(self.basket, "Customer", wrong))
            for use in uses:
                with self.assertRaisesRegex(Error, text) as raised:
                    use()
                self.assertEqual(raised.exception.code, code)
        self.assertEqual(self.basket.Total, 1)


unittest.main()
