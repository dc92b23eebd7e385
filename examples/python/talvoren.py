"""TalvorenX from Python, through ctypes alone.

    library = talvoren.Library()
    kernel = library.create("TalvorenX.Kernel")
    sirket = kernel.yeniSirket(library.vtMSSQL, "DEMO", "", "", user, password, 0)

Members are attributes, in any case. A property with arguments is read as `o.Name(1)` or `o.Name[1]` and written as
`o.Name[1] = value`. A method is called as `o.Name()`; as in a script, one without arguments may also be read through,
as `cash.KasaSonBakiye.Giris`. Pass an `Out()` for an out parameter. Any other Python object can be passed as an object or an
event sink; its public attributes are its members. An object is released with its last Python reference.

None is Null, and stands for Empty and Nothing too; Decimal is Currency; lists and tuples are arrays.
"""
import ctypes
import datetime
import decimal
import itertools
import math
import os
from ctypes import POINTER, byref, c_char_p, c_double, c_int32, c_int64, c_size_t, c_uint64, c_void_p

EMPTY, NULL, INT16, INT32, SINGLE, DOUBLE, CURRENCY, DATE, TEXT, OBJECT, MISSING, BOOLEAN = range(12)
BYTE, INT64, ARRAY, BYTES, REFERENCE = 17, 20, 0x200C, 0x2011, 0x400C

FAILED, OBJECT_REQUIRED, INVALID_HANDLE = 0x8000FFFF, 0x800A01A8, 0x80070006
UNKNOWN_NAME, BAD_ARGUMENT_COUNT = 0x80020006, 0x8002000E

_OK, _PROPERTY, _PUT = 0, 0, 1
# The library, from this file's folder: that of the checkout's build, or where `make install` put it.
_LIBRARY = "../../build/lib/libtalvoren.so.0"
_DAY_ZERO = datetime.datetime(1899, 12, 30)
_DAY = datetime.timedelta(days=1)
_CURRENCY_DECIMALS = 4


class Error(Exception):
    """A failed call: `code` is its result as talvoren.h lists them, and str() its description. A business error has
    also its `kod`, `hata` and `detay`, as `Kernel.SonKavrinHata` has them; any other failure has None in them."""

    def __init__(self, code, description, kod=None, hata=None, detay=None):
        super().__init__(description)
        self.code = code
        self.kod, self.hata, self.detay = kod, hata, detay


class Out:
    """A variable for an out parameter. Handlers are given one by `outs`."""

    def __init__(self, value=None):
        self.value = value


def outs(*positions):
    """Marks the parameters of a handler, counted from 0, that it receives as `Out` and may answer through."""

    def mark(handler):
        handler.out_positions = positions
        return handler

    return mark


class _Value(ctypes.Structure):
    pass


class _Span(ctypes.Structure):
    _fields_ = [("data", POINTER(ctypes.c_char)), ("size", c_size_t)]


class _Bounds(ctypes.Structure):
    _fields_ = [("lower", c_int32), ("upper", c_int32)]


class _Array(ctypes.Structure):
    _fields_ = [("items", POINTER(_Value)), ("count", c_size_t), ("bounds", POINTER(_Bounds)), ("dimensions", c_size_t)]


class _Content(ctypes.Union):
    _fields_ = [("integer", c_int64), ("real", c_double), ("object", c_uint64), ("text", _Span), ("array", _Array),
                ("reference", POINTER(_Value))]


_Value._anonymous_ = ["content"]
_Value._fields_ = [("type", c_int32), ("content", _Content), ("storage", c_uint64)]


class _Member(ctypes.Structure):
    _fields_ = [("name", c_char_p), ("help", c_char_p), ("id", c_int32), ("kind", c_int32),
                ("parameter_count", c_int32), ("writable", c_int32)]


_Values = POINTER(_Value)
_Handler = ctypes.CFUNCTYPE(c_int32, c_void_p, c_char_p, c_int32, _Values, c_size_t, _Values)
_Dispose = ctypes.CFUNCTYPE(None, c_void_p)

_FUNCTIONS = {
    "create": [c_char_p, POINTER(c_uint64)],
    "release": [c_uint64],
    "copy": [_Values, _Values],
    "put": [c_uint64, c_char_p, _Values, c_size_t],
    "call": [c_uint64, c_char_p, _Values, c_size_t, _Values],
    "items": [c_uint64, _Values],
    "constant": [c_char_p, POINTER(c_int32)],
    "member_at": [c_uint64, c_size_t, POINTER(_Member)],
    "member_named": [c_uint64, c_char_p, POINTER(_Member)],
    "implement": [POINTER(c_char_p), c_size_t, _Handler, _Dispose, c_void_p, POINTER(c_uint64)],
    "subscribe": [c_uint64, c_uint64],
    "unsubscribe": [c_uint64],
}


def _library_path():
    beside = os.path.join(os.path.dirname(os.path.abspath(__file__)), _LIBRARY)
    return beside if os.path.exists(beside) else "libtalvoren.so.0"


def _days(moment):
    if not isinstance(moment, datetime.datetime):
        moment = datetime.datetime.combine(moment, datetime.time())
    days, time = divmod(moment - _DAY_ZERO, _DAY)
    return days + math.copysign(time / _DAY, days)  # before day 0 the time still counts forwards


def _moment(days):
    time, whole = math.modf(days)
    return _DAY_ZERO + whole * _DAY + datetime.timedelta(milliseconds=round(abs(time) * 86_400_000))


def _nested(items, counts):
    """Lists within lists, the first index outermost."""
    if len(counts) < 2:
        return items
    return [_nested(items[index::counts[0]], counts[1:]) for index in range(counts[0])]


class Library:
    """The loaded library; its attributes are the enumeration constants. The path defaults to $TALVOREN_LIBRARY, then
    to the library that was built or installed with this module, and then to the loader's search."""

    def __init__(self, path=None):
        self._c = ctypes.CDLL(path or os.environ.get("TALVOREN_LIBRARY") or _library_path())
        self._c.talvoren_last_error.restype = c_char_p
        self._c.talvoren_last_error_code.argtypes = [POINTER(c_char_p), POINTER(c_char_p)]
        self._c.talvoren_last_error_code.restype = c_int32
        for name, parameters in _FUNCTIONS.items():
            function = getattr(self._c, "talvoren_" + name)
            function.argtypes, function.errcheck = parameters, self._check
        self._targets = {}
        self._keys = itertools.count(1)
        self._callbacks = _Handler(self._serve), _Dispose(self._targets.pop)

    def create(self, name):
        handle = c_uint64()
        self._c.talvoren_create(name.encode(), byref(handle))
        return Object(self, handle.value)

    def open_card(self, ordinal, code=""):
        """Opens a card of the host's module without waiting: 11 the chart of accounts, 12 the stock card, on the
        account or item with the code, or a new one. Needs the company session of the calling thread. True when it
        opened; not where the module's switches are off or no window can open."""
        function, opened = self._c.SabitKartAc, c_int32()
        function.argtypes, function.errcheck = [c_int32, c_char_p, POINTER(c_int32)], self._check
        function(ordinal, code.encode(), byref(opened))
        return bool(opened.value)

    def subscribe(self, source, sink):
        sink = self._object(sink)
        self._c.talvoren_subscribe(source._handle, sink._handle)

    def unsubscribe(self, source):
        self._c.talvoren_unsubscribe(source._handle)

    def __getattr__(self, name):
        value = c_int32()
        try:
            self._c.talvoren_constant(name.encode(), byref(value))
        except Error:
            raise AttributeError(f"The library has no constant '{name}'") from None
        return value.value

    def _check(self, result, *_):
        if result < 0:
            raise Error(result & 0xFFFFFFFF, self._c.talvoren_last_error().decode(errors="replace"), *self._report())
        return result

    def _report(self):
        message, detail = c_char_p(), c_char_p()
        code = self._c.talvoren_last_error_code(byref(message), byref(detail))
        return (code, message.value.decode(errors="replace"), detail.value.decode(errors="replace")) if code else ()

    def _object(self, target):
        if isinstance(target, Object):
            return target
        names = [name.encode() for name in dir(target) if not name.startswith("_")]
        key, handle = next(self._keys), c_uint64()
        self._c.talvoren_implement((c_char_p * len(names))(*names), len(names), *self._callbacks, key, byref(handle))
        self._targets[key] = target
        return Object(self, handle.value)

    def _encode(self, item, keep):
        """`keep` collects what the value points to."""
        if item is None:
            return _Value(NULL)
        if isinstance(item, bool):
            return _Value(BOOLEAN, integer=item)
        if isinstance(item, int):
            return _Value(INT32 if -2**31 <= item < 2**31 else INT64, integer=self._whole(item))
        if isinstance(item, float):
            return _Value(DOUBLE, real=item)
        if isinstance(item, decimal.Decimal):
            return _Value(CURRENCY, integer=self._whole(round(item.scaleb(_CURRENCY_DECIMALS))))
        if isinstance(item, datetime.date):
            return _Value(DATE, real=_days(item))
        if isinstance(item, (str, bytes, bytearray)):
            kind, data = (TEXT, item.encode()) if isinstance(item, str) else (BYTES, bytes(item))
            keep.append(ctypes.create_string_buffer(data))
            return _Value(kind, text=_Span(keep[-1], len(data)))
        if isinstance(item, (list, tuple)):
            keep.append((_Value * len(item))(*(self._encode(inner, keep) for inner in item)))
            return _Value(ARRAY, array=_Array(keep[-1], len(item)))
        if isinstance(item, Out):
            keep.append(_Value(EMPTY) if item.value is None else self._encode(item.value, keep))
            return _Value(REFERENCE, reference=ctypes.pointer(keep[-1]))
        keep.append(self._object(item))
        return _Value(OBJECT, object=keep[-1]._handle)

    @staticmethod
    def _whole(number):
        if not -2**63 <= number < 2**63:
            raise OverflowError(f"{number} needs more than 64 bits")
        return number

    def _decode(self, value):
        if value.type in (BYTE, INT16, INT32, INT64):
            return value.integer
        if value.type in (SINGLE, DOUBLE):
            return value.real
        if value.type == BOOLEAN:
            return value.integer != 0
        if value.type == CURRENCY:
            return decimal.Decimal(value.integer).scaleb(-_CURRENCY_DECIMALS)
        if value.type == DATE:
            return _moment(value.real)
        if value.type in (TEXT, BYTES):
            data = value.text.data[:value.text.size] if value.text.size else b""
            return data.decode(errors="replace") if value.type == TEXT else data
        if value.type == ARRAY:
            array = value.array
            counts = [bounds.upper - bounds.lower + 1 for bounds in array.bounds[:array.dimensions]]
            return _nested([self._decode(item) for item in array.items[:array.count]], counts)
        if value.type == OBJECT and value.object:
            copy = _Value()
            self._c.talvoren_copy(byref(value), byref(copy))
            return Object(self, copy.object)
        return None

    def _take(self, value):
        try:
            return self._decode(value)
        finally:
            self._c.talvoren_clear(byref(value))

    def _store(self, item, target):
        keep = []
        self._c.talvoren_copy(byref(self._encode(item, keep)), byref(target))

    def _call(self, handle, member, arguments):
        keep, result = [], _Value()
        values = self._encode(arguments, keep).array
        self._c.talvoren_call(handle, member.encode(), values.items, values.count, byref(result))
        for index, argument in enumerate(arguments):
            if isinstance(argument, Out):
                argument.value = self._take(values.items[index].reference.contents)
        return self._take(result)

    def _put(self, handle, member, arguments):
        keep = []
        values = self._encode(arguments, keep).array
        self._c.talvoren_put(handle, member.encode(), values.items, values.count)

    def _serve(self, key, name, access, values, count, result):
        try:
            arguments = [self._decode(values[index]) for index in range(count)]
            if access == _PUT:
                setattr(self._targets[key], name.decode(), *arguments)
            else:
                self._store(self._answer(getattr(self._targets[key], name.decode()), arguments, values), result[0])
            return _OK
        except BaseException as error:  # ctypes would swallow even Ctrl-C and let the call go on
            code = error.code if isinstance(error, Error) else FAILED
            return self._c.talvoren_fail(c_int32(code), (str(error) or repr(error)).encode(errors="replace"))

    def _answer(self, member, arguments, values):
        if not arguments and (isinstance(member, Object) or not callable(member)):
            return member
        positions = getattr(member, "out_positions", ())
        for index in positions:
            arguments[index] = Out(arguments[index])
        answer = member(*arguments)
        for index in positions:
            self._store(arguments[index].value, values[index])
        return answer


class _BoundMember:
    """A method, or a property that takes arguments. As in a script, a member of what it answers without arguments may
    follow it: `cash.KasaSonBakiye.Giris`."""

    def __init__(self, owner, name):
        self.__dict__.update(_owner=owner, _name=name)

    def __getattr__(self, name):
        if name.startswith("_"):
            raise AttributeError(name)
        return getattr(self(), name)

    def __setattr__(self, name, value):
        setattr(self(), name, value)

    def __call__(self, *arguments):
        return self._owner._library._call(self._owner._handle, self._name, arguments)

    def __getitem__(self, key):
        return self(*(key if isinstance(key, tuple) else (key,)))

    def __setitem__(self, key, value):
        indexes = key if isinstance(key, tuple) else (key,)
        self._owner._library._put(self._owner._handle, self._name, (*indexes, value))


class Object:
    """An object of the library. Calling or indexing it uses its default member."""

    def __init__(self, library, handle):
        self.__dict__.update(_library=library, _handle=handle)

    def __del__(self):
        try:
            self._library._c.talvoren_release(self._handle)
        except Error:
            pass  # a handle that named nothing: there is no one left to tell

    def __getattr__(self, name):
        member = _Member()
        try:
            described = self._library._c.talvoren_member_named(self._handle, name.encode(), byref(member)) == _OK
            if described and (member.kind != _PROPERTY or member.parameter_count):
                return _BoundMember(self, name)
            return _BoundMember(self, name)()
        except Error as error:
            if not member.id and error.code == UNKNOWN_NAME:
                raise AttributeError(str(error)) from None
            if not member.name and error.code == BAD_ARGUMENT_COUNT:  # a script's method shows itself no other way
                return _BoundMember(self, name)
            raise

    def __setattr__(self, name, value):
        self._library._put(self._handle, name, (value,))

    def __call__(self, *arguments):
        return _BoundMember(self, "")(*arguments)

    def __getitem__(self, key):
        return _BoundMember(self, "")[key]

    def __setitem__(self, key, value):
        _BoundMember(self, "")[key] = value

    def __iter__(self):
        items = _Value()
        self._library._c.talvoren_items(self._handle, byref(items))
        return iter(self._library._take(items))

    def __dir__(self):
        names, member = [], _Member()
        while self._library._c.talvoren_member_at(self._handle, len(names), byref(member)) == _OK:
            names.append(member.name.decode())
        return names
